/*
 * Sends the local player to an enabled platform whose trigger the arrow is inside.
 * ArrowFlyController::ShootArrow raises IsTeleporting; a solid contact, a request or a reset
 * lowers it.
 */
#include "archery/arrow/ArrowTeleportController.h"

#include "foundation/objects/CollisionEvents.h"
#include "platform/physics/Collider.h"
#include "player/PlayerControllerCore.h"
#include "player/PlayersManager.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportController.h"

namespace Halvesk {

void ArrowTeleportController::Enabled() {
    WhileEnabled(arrowCollisionEvents->OnCollisionEnterEvent, [this] { IsTeleporting = false; });
}

void ArrowTeleportController::TriggerStayed(Collider& other) {
    if (!IsTeleporting) {
        return;
    }
    const Ref<TeleportCollider> platform = other.Get<TeleportCollider>();
    if (!platform || !platform->IsPlatformEnabled()) {
        return;
    }
    const Ref<PlayerControllerCore> player = PlayersManager::Instance()->LocalPlayer();
    if (player && !player->IsPlayerDead()) {
        TeleportController::Instance()->HandleTeleportRequest(player, platform);
        // Lowered only once a request has gone out, so one arrow makes one request. A dead or
        // missing player leaves it raised.
        IsTeleporting = false;
    }
}

} // namespace Halvesk
