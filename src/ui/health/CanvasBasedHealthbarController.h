#pragma once

#include "ui/health/FadingHealthBar.h"

namespace Halvesk {

class HealthStateController;

/// A health bar that stays upright and never shrinks below its own size, for big targets.
class CanvasBasedHealthbarController : public FadingHealthBar {
public:
    // Set by the template.
    Ref<SceneObject> parentObjtoScale;
    Ref<SceneObject> parentToRotate;
    Ref<HealthStateController> healthStateController;

    void UpdateHealthBar(float currentHealth);

private:
    void Awake() override;
    void Enabled() override;
    void FaceEye(const SceneObject& eye) override;

    Vector3 defaultScale{1};
};

} // namespace Halvesk
