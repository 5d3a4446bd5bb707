/*
 * Listens for changes of health while enabled, and turns each into a fill amount and a fresh
 * showing time. The base class then counts that time down and calls FaceEye in each frame in which
 * the bar is visible and there is an eye.
 */
#include "ui/health/CanvasBasedHealthbarController.h"

#include "archery/hits/HealthStateController.h"
#include "platform/widgets/Image.h"

namespace Halvesk {

void CanvasBasedHealthbarController::Awake() {
    defaultScale = parentObjtoScale->LocalScale();
}

void CanvasBasedHealthbarController::Enabled() {
    HideHealthBar();
    WhileEnabled(healthStateController->OnHealthPointsChanged, &CanvasBasedHealthbarController::UpdateHealthBar);
}

void CanvasBasedHealthbarController::UpdateHealthBar(float currentHealth) {
    const float fullHealth = healthStateController->FullHealthPoints();
    if (!healthStateController->HasHealthBeenSet() || currentHealth <= 0 || currentHealth >= fullHealth) {
        HideHealthBar();
        return;
    }
    // Here health lies between 0 and full, so the divisor is above 0: 30 of 120 fills 0.25.
    FillBarPart->fillAmount = currentHealth / fullHealth;
    ShowForAWhile();
}

void CanvasBasedHealthbarController::FaceEye(const SceneObject& eye) {
    // Flattening drops the height difference, which keeps the bar from tilting.
    parentToRotate->SetRotation(LookRotation(Flat(parentToRotate->Position() - eye.Position())));
    const float distance = Distance(eye.Position(), BackgroundPart->Object().Position());
    parentObjtoScale->SetLocalScale(defaultScale + Normalized(defaultScale) * distance * healthBarScalingFactor);
}

} // namespace Halvesk
