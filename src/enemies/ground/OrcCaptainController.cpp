#include "enemies/ground/OrcCaptainController.h"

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

} // namespace Halvesk
