/*
 * Connects an archer's player detector, its shooting clip and its movement. A detected player is
 * passed to the shoot controller; the clip's events then bring the archer back, first to its route
 * when the arrow leaves, then to its gait and walk when the clip ends. Only the master steers, so
 * the other clients ignore those events.
 */
#include "enemies/archers/OrcArcherController.h"

#include "archery/hits/HealthStateController.h"
#include "enemies/archers/EnemyArrowShootController.h"
#include "enemies/archers/OnArrowShootAnimationEventHandler.h"
#include "enemies/archers/PlayerColliderDetector.h"
#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "platform/network/Network.h"

namespace Halvesk {

// Needed before Enabled, which dereferences the event handler to subscribe to it.
void OrcArcherController::SetReferences(Ref<EnemyArrowShootController> shooter,
                                        Ref<OnArrowShootAnimationEventHandler> events) {
    enemyArrowShootController = shooter;
    onArrowShootAnimationEventHandler = events;
}

void OrcArcherController::Enabled() {
    WhileEnabled(playerColliderDetector->OnPlayerDetection, &OrcArcherController::TryStartShooting);
    WhileEnabled(onArrowShootAnimationEventHandler->OnArrowShoot, &OrcArcherController::StartTrackingPathAgain);
    WhileEnabled(onArrowShootAnimationEventHandler->OnShootingFinished, &OrcArcherController::EndShooting);
    WhileEnabled(Network::OnMasterSwitched, &OrcArcherController::TakeOverShot);
}

void OrcArcherController::TryStartShooting(Ref<PlayerController> player) {
    enemyArrowShootController->TakeShootAction(player);
}

void OrcArcherController::StartTrackingPathAgain() {
    if (Network::IsMaster()) {
        enemyMovementController->ReturnToRoute();
    }
}

void OrcArcherController::EndShooting() {
    // The clip can finish after the archer has died, and a dead one must not walk on.
    if (Network::IsMaster() && healthStateController->IsAlive()) {
        orcAnimatorController->PlayGaitOf(enemyMovementController->RouteSpeedType());
        enemyMovementController->SetCanMove(true);
    }
}

void OrcArcherController::TakeOverShot() {
    // Shooting while halted means that the former master stopped the archer and can no longer
    // release it, so the new one plans a route and ends the shot itself.
    if (Network::IsMaster() && enemyArrowShootController->IsShooting() && !enemyMovementController->CanMove()) {
        enemyMovementController->ReplanRoute();
        EndShooting();
    }
}

} // namespace Halvesk
