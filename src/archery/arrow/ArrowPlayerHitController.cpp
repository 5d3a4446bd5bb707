/*
 * Handles an arrow's contact with a player in one of two ways: it strikes the victim and vanishes,
 * or it becomes a child of the struck part. Clients each judge the contact on their own copy of
 * the arrow, but the death indicator and OnArrowHitPlayer belong to the victim's client alone.
 */
#include "archery/arrow/ArrowPlayerHitController.h"

#include "archery/arrow/ArrowHitCustomBehaviour.h"
#include "foundation/layers/TagType.h"
#include "foundation/objects/CollisionEvents.h"
#include "platform/physics/Collision.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "ui/match/DeathIndicatorEffectController.h"

#include <ranges>

namespace Halvesk {
namespace {

constexpr float hidingDepth = 1000;

// Skips empty entries. If several players share the owner the last one wins, and without a match
// the result is null.
Ref<PlayerController> RegisteredPlayerOf(const NetworkPlayer* owner) {
    Ref<PlayerController> last;
    for (const Ref<PlayerControllerCore>& player : PlayersManager::Instance()->players) {
        if (player && player->Owner() == owner) {
            last = player.As<PlayerController>();
        }
    }
    return last;
}

} // namespace

void ArrowPlayerHitController::TryToKillPlayer(const Collision& collision) {
    const SceneObject& struck = *collision.object;
    const Ref<NetworkView> struckView = struck.GetInParents<NetworkView>();
    if (!struckView || !(HasTag(struck, TagType::Player) || HasTag(struck, TagType::MainCamera))) {
        return;
    }
    const Ref<PlayerController> victim = RegisteredPlayerOf(struckView->Owner());
    const Ref<PlayerController> shooter = RegisteredPlayerOf(Owner());
    // Both sides must be registered, and an archer's own arrow does nothing to him.
    if (!victim || !shooter || victim == shooter) {
        return;
    }

    // A victim who is already dead raises no second event, yet the arrow is hidden all the same.
    if (victim->IsMine() && !victim->IsPlayerDead()) {
        victim->Object()
            .GetInChildren<DeathIndicatorEffectController>(Inactive::Include)
            ->EnableDeathIndicatorEffect(Object(), shooter->HeadTransform()->Position(), victim->Object().Position());
        OnArrowHitPlayer(victim, shooter);
    }
    HideArrow();
}

void ArrowPlayerHitController::TryToAttachArrowToPlayer(const Collision& collision) {
    SceneObject& struck = *collision.object;
    // An object with a custom behaviour is left out, since that behaviour decides where the arrow
    // ends up.
    if ((HasTag(struck, TagType::Player) || HasTag(struck, TagType::Helmet)) &&
        !struck.Get<ArrowHitCustomBehaviour>()) {
        Object().SetParent(&struck);
    }
}

void ArrowPlayerHitController::HideArrow() {
    // The arrow stays active and is only moved: from y = 2 it goes to y = -998.
    Object().Move(Axis::Down * hidingDepth);
}

void ArrowPlayerHitController::Enabled() {
    // The choice is made on enabling, so a later change of shouldKillPlayer waits for the next
    // one.
    WhileEnabled(arrowCollisionEvents->OnCollisionEnterEvent,
                 shouldKillPlayer ? &ArrowPlayerHitController::TryToKillPlayer
                                  : &ArrowPlayerHitController::TryToAttachArrowToPlayer);
}

} // namespace Halvesk
