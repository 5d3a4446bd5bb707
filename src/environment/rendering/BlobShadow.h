#pragma once

#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class HealthStateController;

/// Lays an enemy's blob shadow flat on the ground below it while the enemy lives, slopes included.
class ShadowAdjuster : public Component {
public:
    float raycastRange = 20;
    Ref<HealthStateController> healthStateController;
    /// Where there is one, the disc below the shadow's object that is laid onto the ground where the ray meets it, so
    /// that the ray may start above the feet and find a bridge's planks as well as the ground under them.
    Ref<SceneObject> disc;
    /// How far the disc stays off the ground.
    float lift = 0.05f;

    void OnHealthPointsChanged(float health) { shouldAdjust = health > 0; }
    void ToggleShouldAdjust(bool value) { shouldAdjust = value; }
    bool ShouldAdjust() const { return shouldAdjust; }

private:
    void Awake() override;
    void FixedUpdate() override;

    bool shouldAdjust = false;
    std::optional<RayHit> hit;
};

/// Shows an enemy's blob shadow while it lives: it goes a little after the enemy dies, and enemies that appear in late
/// waves, when a crowd is largest, have none.
class ShadowDisabler : public Component {
public:
    /// From this wave index on, no shadow is switched on.
    static constexpr int WaveToDisableOrcsShadows = 20;
    static constexpr float disableShadowDelay = 1.2f;

    Ref<SceneObject> shadow;
    Ref<HealthStateController> healthStateController;

    void ToggleShadow(float health);
    bool IsSwitchOffPending() const { return pending.IsRunning(); }

private:
    void Awake() override;
    void Enabled() override;

    RoutineHandle pending;
};

} // namespace Halvesk
