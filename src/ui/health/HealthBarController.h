#pragma once

#include "ui/health/FadingHealthBar.h"

namespace Halvesk {

class HealthStateController;

/// The bar above an enemy that is hurt. The other two parts are children of the background.
class HealthBarController : public FadingHealthBar {
public:
    Ref<HealthStateController> healthStateController;

    void UpdateHealthBar(float currentHealth);

private:
    void Awake() override;
    void Enabled() override;
    void FaceEye(const SceneObject& eye) override;

    Vector3 defaultFillBarPartLocalScale{1};
    Vector3 defaultScale{1};
};

} // namespace Halvesk
