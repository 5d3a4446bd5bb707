/*
 * Ties the health state's OnDied event to DisableMovement for as long as this component is
 * enabled, without a remote call.
 */
#include "enemies/movement/MovementSynchronizer.h"

#include "archery/hits/HealthStateController.h"
#include "enemies/movement/EnemyMovementController.h"

namespace Halvesk {

void MovementSynchronizer::Enabled() {
    WhileEnabled(healthStateController->OnDied, &MovementSynchronizer::StopMoving);
}

void MovementSynchronizer::StopMoving() {
    enemyMovementController->DisableMovement();
}

} // namespace Halvesk
