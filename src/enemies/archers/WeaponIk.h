#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class EnemyArrowShootController;
class EnemyGetKilledController;
class HealthStateController;
class OnArrowShootAnimationEventHandler;

/// Twists one bone after the animation has posed it, until the weapon points where the archer shoots.
class WeaponIk : public Component, public IResetable {
public:
    // Set by the template.
    Ref<SceneObject> aimTransform; ///< Its forward axis is the weapon's.
    Ref<SceneObject> bone;
    Ref<OnArrowShootAnimationEventHandler> arrowShootAnimationEventHandler;
    Ref<EnemyGetKilledController> enemyGetKilledController;
    Ref<EnemyArrowShootController> enemyArrowShootController;
    Ref<HealthStateController> healthStateController;

    void ResetElement() override;

private:
    void Enabled() override;
    void LateUpdate() override;

    void ApplyAimAtTaget() { shouldAimAtTarget = true; }
    void StopAiming() { shouldAimAtTarget = false; }

    float animationBlend = 1; ///< 1 leaves the animation alone, 0 is fully aimed.
    bool shouldAimAtTarget = false;
    Quaternion twistedRotation{};
};

} // namespace Halvesk
