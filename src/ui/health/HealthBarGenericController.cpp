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
    SceneObject& bar = BackgroundPart->Object();
    bar.SetRotation(eye.Rotation());
    bar.SetLocalEulerAngles(bar.LocalEulerAngles() * Vector3{1, 1, 0});
    bar.SetLocalScale(defaultScale * Distance(eye.Position(), bar.Position()) * healthBarScalingFactor);

    // Undoes the lean of the object that carries it.
    const Vector3 lean = healthBaredObject->LocalEulerAngles();
    bar.RotateAround(bar.Position(), healthBaredObject->Forward(), -lean.z);
    bar.RotateAround(bar.Position(), healthBaredObject->Right(), -lean.x);
}

} // namespace Halvesk
