/*
 * Kills the local player when an orc's arrow enters one of his colliders, and hides the arrow's
 * visible part until the next reset. Copies on other clients attach themselves to the collider
 * instead, and leave the death to the victim's client.
 */
#include "archery/arrow/EnemyArrowPlayerHitController.h"

#include "archery/arrow/ArrowFlyController.h"
#include "foundation/objects/CollisionEvents.h"
#include "platform/physics/Collider.h"
#include "player/PlayerController.h"
#include "player/death/PlayerDeathController.h"

namespace Halvesk {

void EnemyArrowPlayerHitController::TryKillPlayer(Collider& other) {
    const Ref<PlayerController> player = other.Object().GetInParents<PlayerController>();
    // An arrow that has come to rest must not kill a player who respawns on it.
    const ArrowFlyController& flight = *Get<ArrowFlyController>();
    // An arrow not yet fired is not flying either, so both flags are needed.
    const bool isSpent = flight.IsFired() && !flight.IsFlying;
    if (!player || player->IsPlayerDead() || isSpent) {
        return;
    }
    if (!player->IsMine()) {
        Object().SetParent(&other.Object());
        return;
    }
    playerKillInfo.AttackingObject = Object();
    // Arrives through Exchange, as the victim's client need not be the master that set it.
    playerKillInfo.AttackerPosition = EnemyPosition;
    player->PlayerDeathController()->Die(playerKillInfo);
    arrow->SetActive(false);
}

void EnemyArrowPlayerHitController::Enabled() {
    WhileEnabled(collisionEvents->OnTriggerEnterEvent, &EnemyArrowPlayerHitController::TryKillPlayer);
}

} // namespace Halvesk
