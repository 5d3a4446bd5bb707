#pragma once

#include "ui/health/FadingHealthBar.h"

namespace Halvesk {

/// A health bar for a caller that holds the values itself. It also shows at full health, and turns to the player's
/// eye.
class HealthBarGenericController : public FadingHealthBar {
public:
    /// The object that carries the bar.
    Ref<SceneObject> healthBaredObject;

    using FadingHealthBar::ShowHealthBar;
    void ShowHealthBar(float maxHealth, float actualHealth);

private:
    void Awake() override;
    void FaceEye(const SceneObject& eye) override;

    Vector3 defaultFillBarPartLocalScale{1};
    Vector3 defaultScale{1};
};

} // namespace Halvesk
