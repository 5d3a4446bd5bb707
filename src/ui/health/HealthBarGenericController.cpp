#include "ui/health/HealthBarGenericController.h"

#include "platform/widgets/Image.h"

namespace Halvesk {

void HealthBarGenericController::Awake() {
    defaultFillBarPartLocalScale = FillBarPart->Object().LocalScale();
    defaultScale = BackgroundPart->Object().LocalScale();
}

void HealthBarGenericController::ShowHealthBar(float maxHealth, float actualHealth) {
    if (actualHealth <= 0) {
        HideHealthBar();
        return;
    }
    FillBarPart->Object().SetLocalScale(defaultFillBarPartLocalScale * Vector3{actualHealth / maxHealth, 1, 1});
    ShowForAWhile();
}

void HealthBarGenericController::FaceEye(const SceneObject& eye) {
    // Face on to the eye wherever the bar stands in its view, upright however the carrier leans or rocks. Widgets
    // are read along their forward axis.
    SceneObject& bar = BackgroundPart->Object();
    const Vector3 away = bar.Position() - eye.Position();
    if (SquaredLength(Flat(away)) > 1e-6f) {
        bar.SetRotation(LookRotation(away));
    }
    bar.SetLocalScale(defaultScale * Length(away) * healthBarScalingFactor);
}

} // namespace Halvesk
