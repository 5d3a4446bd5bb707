/*
 * Three independent components answer the same detector event: one deals with the local player,
 * one removes the object and one shows the burst. Each subscribes only while enabled. They read
 * the object's own position, which the detector has already set to the master's point of contact.
 */
#include "enemies/sorcery/TriggerReactions.h"

#include "enemies/sorcery/MasterClientTriggerDetector.h"
#include "foundation/pools/PrefabPoolController.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkView.h"
#include "platform/physics/Physics.h"
#include "player/PlayerController.h"
#include "player/death/PlayerDeathController.h"
#include "progression/bonuses/ItemBonusController.h"
#include "ui/floating/FloatingTextController.h"
#include "ui/localization/LocalizedStringsQF.h"

#include <array>

namespace Halvesk {

void SphereCastPlayerKiller::Awake() {
    playerKillInfo = {.KillType = KillType::FireBall,
                      .KillMessage = "You were killed by skeleton sorcerer",
                      .AttackingObject = Object()};
}

void SphereCastPlayerKiller::Enabled() {
    WhileEnabled(triggerDetector->ValidTriggerEntered, &SphereCastPlayerKiller::KillLocalPlayerAround);
}

// Each client looks only for its own player, so no kill has to be sent from here. Other players'
// colliders are skipped, as their own clients run the same check.
void SphereCastPlayerKiller::KillLocalPlayerAround() {
    std::array<Ref<Collider>, 32> buffer;
    const Vector3 center = Object().Position();
    for (const Ref<Collider>& collider : Physics::OverlapSphere(center, explosionRadius, buffer, playerLayers)) {
        const Ref<PlayerController> player = collider->Object().GetInParents<PlayerController>();
        if (!player || !player->IsMine()) {
            continue;
        }
        if (ItemBonusController::IsBonusDrawn(ItemBonusType::AxeAvoidance)) {
            FloatingTextController::Instance()->ShowMessage(LocalizedStringsQF::lbAxeDodgedUsingBonus,
                                                            DodgedTextDuration, DodgedTextDistance);
        } else {
            // Filled in at the burst, because the rest of the record is made once in Awake, before
            // the place is known.
            playerKillInfo.AttackerPosition = center;
            player->PlayerDeathController()->Die(playerKillInfo);
        }
        // One player may have several colliders in the sphere. Leaving after the first keeps him
        // from dying, or seeing the dodge message, more than once.
        return;
    }
}

void TriggerDestroyer::Enabled() {
    WhileEnabled(detector->ValidTriggerEntered, [this] {
        const Ref<NetworkView> view = Get<NetworkView>();
        // The event is raised on every client, so this test keeps the others from asking for the
        // removal as well. Without a view, only the master passes.
        if (Network::IsMaster() || (view && view->IsMine())) {
            Network::Destroy(Object());
        }
    });
}

void TriggerFXController::Enabled() {
    WhileEnabled(triggerDetector->ValidTriggerEntered, &TriggerFXController::ShowBurst);
}

void TriggerFXController::ShowBurst() {
    PrefabPoolController& pool = *PrefabPoolController::Instance();
    pool.InstantiateFromPool(explosionSound, Object().Position(), Object().Rotation());
    pool.InstantiateFromPool(explosionParticle, Object().Position(), Object().Rotation());
}

} // namespace Halvesk
