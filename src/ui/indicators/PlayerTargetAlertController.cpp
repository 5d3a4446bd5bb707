#include "ui/indicators/PlayerTargetAlertController.h"

#include "enemies/archers/EnemyArrowShootController.h"
#include "player/PlayerController.h"

namespace Halvesk {

void PlayerTargetAlertController::Enabled() {
    WhileEnabled(EnemyArrowShootController::OnStartingShootAction, &PlayerTargetAlertController::PlayAlert);
}

void PlayerTargetAlertController::PlayAlert(Ref<PlayerController> aimedAt, Ref<SceneObject> /*archer*/) {
    if (aimedAt && aimedAt->IsMine()) {
        enemyAlertSound.PlayOneShotSound();
    }
}

} // namespace Halvesk
