#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <vector>

namespace Halvesk {

class HealthStateController;
class RigidBody;

/// On the trigger of a creature's body that wakes when it dies: the body splashes once where it falls into water,
/// high in open water and low in a pool.
class FallIntoWaterSplashController : public Component, public IResetable {
public:
    // Set by the template.
    Template bigSplashPrefab;
    Template smallSplashPrefab;
    /// Off while the creature lives.
    Ref<Collider> collider;
    Ref<HealthStateController> healthStateController;
    /// A body that merely sinks into the water, slower than this, makes no splash.
    bool isDependentOnRigidbodyVelocity = false;
    Ref<RigidBody> rigidbody;
    float minRigidbodyVelocity = 0;

    bool isSplashAlreadyCreated = false;

    bool HasEnoughVelocity() const;
    void EnableCollider(Ref<HealthStateController> health);
    void ResetElement() override;

private:
    void Enabled() override;
    void Disabled() override;
    void TriggerEntered(Collider& other) override;
    void SetColliderOn(bool isOn);
};

/// On a foot's trigger: whether the foot stands in water.
class IsInWaterDetector : public Component, public IResetable {
public:
    bool isInWater = false;

    bool IsInWater() const { return isInWater; }
    void ResetElement() override { isInWater = false; }

private:
    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;
};

/// On a walking creature: keeps the triggers of its water feelers on only while it is near water, so that the many
/// far from any carry none on their feet, and their feet stay dry.
class WaterFeelerSwitch : public Component {
public:
    /// How far beside a body of water, and how high over its surface, a creature's feet are felt for it: more than a
    /// running creature covers between two looks.
    static constexpr float Reach = 4;
    static constexpr float Height = 1.5f;
    static constexpr float LookInterval = 0.25f;

    // Set by the template.
    std::vector<Ref<IsInWaterDetector>> feelers;

    static bool IsNearWater(const Vector3& position);
    bool AreFeelersOn() const { return areOn; }

private:
    float untilLook = 0;
    bool areOn = true;

    void Enabled() override;
    void Update() override;
    void Look();
};

/// Beside a walking creature's animator: each step of its walk splashes at a foot that stands in water.
class OnAnimationWaterSplashController : public Component {
public:
    // Set by the template.
    Ref<IsInWaterDetector> leftFootIsInWaterDetector;
    Ref<IsInWaterDetector> rightFootIsInWaterDetector;
    Template splashPrefab;

    void OnAnimationRightFootWaterSplash() { SplashAt(rightFootIsInWaterDetector); }
    void OnAnimationLeftFootWaterSplash() { SplashAt(leftFootIsInWaterDetector); }

private:
    void SplashAt(const Ref<IsInWaterDetector>& foot) const;
};

/// Takes the walking clips' cues where a creature has nothing to do with them.
class BlankWalkingAnimationEventsReceiver : public Component {};

} // namespace Halvesk
