#include "ui/health/HealthBarController.h"

#include "archery/hits/HealthStateController.h"
#include "platform/widgets/Image.h"

namespace Halvesk {

void HealthBarController::Awake() {
    defaultFillBarPartLocalScale = FillBarPart->Object().LocalScale();
    defaultScale = BackgroundPart->Object().LocalScale();
}

void HealthBarController::Enabled() {
    // An enemy that comes out of its pool must not wear the bar of its last life.
    HideHealthBar();
    WhileEnabled(healthStateController->OnHealthPointsChanged, &HealthBarController::UpdateHealthBar);
}

void HealthBarController::UpdateHealthBar(float currentHealth) {
    const float fullHealth = healthStateController->FullHealthPoints();
    if (currentHealth <= 0 || currentHealth >= fullHealth) {
        HideHealthBar();
        return;
    }
    FillBarPart->Object().SetLocalScale(defaultFillBarPartLocalScale * Vector3{currentHealth / fullHealth, 1, 1});
    ShowForAWhile();
}

void HealthBarController::FaceEye(const SceneObject& eye) {
    SceneObject& bar = BackgroundPart->Object();
    // Widgets are read along their forward axis.
    bar.SetRotation(LookRotation(bar.Position() - eye.Position()));
    bar.SetLocalScale(defaultScale * Distance(eye.Position(), bar.Position()) * healthBarScalingFactor);
}

} // namespace Halvesk
