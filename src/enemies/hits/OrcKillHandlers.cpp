/*
 * Runs the deaths that end in a fall: FallOn plays the animation and asks for the clean-up, after
 * the movement is stopped.
 */
#include "enemies/hits/OrcKillHandlers.h"

#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "enemies/lifecycle/EnemyEnableController.h"
#include "enemies/movement/EnemyMovementController.h"

namespace Halvesk {

void OrcFallHandler::FallOn(Side side) {
    // The side is set first, so that it already holds when the death animation starts.
    orcAnimatorController->SetDyingOnBackAnimation(side == Side::Back);
    orcAnimatorController->PlayDeathAnimation();
    enemyEnableController->DisableEnemyDelayed();
}

void OrcArrowKilledController::GetKilled(const KillInfo&) {
    enemyMovementController->DisableMovement();
    FallOn(Side::Front);
}

void OrcCatapultRockKilledController::GetKilled(const KillInfo&) {
    enemyMovementController->DisableMovement();
    FallOn(Side::Back);
}

} // namespace Halvesk
