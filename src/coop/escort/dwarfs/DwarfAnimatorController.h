#pragma once

#include "platform/animation/NameHash.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class Animator;
class EnemyMovementController;
class HealthStateController;

/// Turns what a dwarf does into its animator's parameters. The master streams the flags; each client draws its own
/// kneeling pace and moment.
class DwarfAnimatorController : public NetworkedComponent {
public:
    static constexpr float minKneelingSpeed = 0.8f;
    static constexpr float maxKneelingSpeed = 1.2f;
    static constexpr float minKneelingTimeOffset = 0;
    static constexpr float maxKneelingTimeOffset = 0.8f;

    static constexpr int isWalking = HashOfName("IsWalking");
    static constexpr int isRunning = HashOfName("IsRunning");
    static constexpr int isIdling = HashOfName("IsIdle");
    static constexpr int isBlockIdling = HashOfName("IsShieldIdle");
    static constexpr int isKneeling = HashOfName("IsKneeling");
    static constexpr int shout = HashOfName("Shout");
    static constexpr int blockImpact = HashOfName("BlockImpact");
    static constexpr int speedMultiplier = HashOfName("SpeedMultiplier");
    static constexpr int kneelingSpeedAnimatorShash = HashOfName("KneelingSpeed");
    static constexpr int shieldRunName = HashOfName("Shield_Run");
    static constexpr int isRunningBack = HashOfName("IsRunningBack");
    static constexpr int isRotatingLeft = HashOfName("IsRotatingLeft");
    static constexpr int isRotatingRight = HashOfName("IsRotatingRight");

    // Set by the template.
    Ref<Animator> animator;
    Ref<HealthStateController> healthstateController; ///< Whose death makes the dwarf kneel.
    Ref<EnemyMovementController> enemyMovementController;

    float SpeedMultiplier() const;
    void SetSpeedMultiplier(float value);
    bool IsWalking() const;
    void SetIsWalking(bool value);
    bool IsRunning() const;
    /// A change first starts the run at a random moment of its cycle, so that the dwarfs do not run in step.
    void SetIsRunning(bool value);
    bool IsIdling() const;
    void SetIsIdling(bool value);
    bool IsShieldIdling() const;
    void SetIsShieldIdling(bool value);
    bool IsKneeling() const;
    void SetIsKneeling(bool value);
    void SetIsRunningBack(bool value);
    void SetIsRotatingLeft(bool value);
    void SetIsRotatingRight(bool value);
    void SetKneelingSpeed(float value);

    void Initialize();
    void PlayRunningAnim();
    void PlayShieldingAnim();
    void PlayRunningBackAnim();
    void PlayRotatingLeftAnim();
    void PlayRotatingRightAnim();
    void PlayIdleAnim();
    void Shout();
    void BlockHit();
    void PlayKneelingAnimation(Ref<HealthStateController> health);
    void SetSpeedMultiplierBasedOnDwarfSpeed(float dwarfSpeed);
    void SetRandomAnimFrame(int name, int layer);
    void SetReferences(Ref<Animator> newAnimator) { animator = newAnimator; }

    float AnimationSpeedMultiplierFactor() const { return animationSpeedMultiplierFactor; }

private:
    void Awake() override;
    void Enabled() override;
    void Exchange(Stream& stream) override;

    Routine Kneeling();

    float waitForKneeling = 0; ///< Seconds, drawn when enabled.
    float animationSpeedMultiplierFactor = 1;
};

} // namespace Halvesk
