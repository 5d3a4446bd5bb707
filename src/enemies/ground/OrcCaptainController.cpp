/*
 * Puts the enemy into its boat idle when the master enables the component, and later either sends
 * it along a route or kills it. Control of its gait and its movement passes to the animator and
 * movement controllers.
 */
#include "enemies/ground/OrcCaptainController.h"

#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "platform/network/Network.h"

namespace Halvesk {

void OrcCaptainController::Enabled() {
    if (Network::IsMaster()) {
        orcAnimator->PlayIdleOnBoatAnimation();
        movementController->GroundEnemy();
    }
}

void OrcCaptainController::LeaveBoat(RoutePoint& routePoint) {
    movementController->SetRoute(routePoint);
    movementController->EnableMovement();
    orcAnimator->PlayRunAnimation();
}

void OrcCaptainController::KillOrcCaptain() {
    // An enemy that is already dead isn't killed a second time.
    if (!Network::IsMaster() || !healthStateController->IsAlive()) {
        return;
    }
    // Health is at zero before the kill is handed on, and no player is named as killer.
    healthStateController->SetCurrentHealthPoints(0);
    enemyGetKilledController->GetKilled({.KillType = KillType::Sinking, .Killer = nullptr});
}

} // namespace Halvesk
