#pragma once

#include "enemies/movement/RouteSpeedType.h"
#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class Animator;
class AttackController;
class DeathAnimAdjuster;
class EnemyThrowingController;

/// Turns what a humanoid enemy is asked to do into its animator's parameters. The flags are streamed by the master;
/// death locks them, and a copy that has died no longer listens.
class GroundEnemyAnimatorController : public NetworkedComponent, public IResetable {
public:
    static constexpr float minCelebratingSpeed = 0.8f;
    static constexpr float maxCelebratingSpeed = 1.2f;
    static constexpr float timeOfReturningFromHitAnimation = 0.1f;

    Event<> OnDeathAnimationPlayed;

    // Set by the template.
    Ref<AttackController> attackController;
    Ref<EnemyThrowingController> orcThrowingAxeController; ///< Only axemen have one.

    /// The swords may be absent.
    void SetReferences(Ref<Animator> newAnimator, Ref<DeathAnimAdjuster> adjuster, Ref<SceneObject> drawnSword,
                       Ref<SceneObject> sheathedSword);

    bool IsHit() const { return flags.isHit; }
    bool IsRunning() const { return flags.isRunning; }
    bool IsWalking() const { return flags.isWalking; }
    bool IsThrowing() const { return flags.isThrowing; }
    bool IsGettingWeapon() const { return flags.isGettingWeapon; }
    bool IsDead() const { return flags.isDead; }
    bool ShouldDieOnBack() const { return flags.shouldDieOnBack; }
    bool IsIdleing() const { return flags.isIdleing; }

    void PlayRunAnimation();
    void PlayWalkAnimation();
    /// Runs at the normal speed, and walks at any other.
    void PlayGaitOf(RouteSpeedType speed);
    void StopMoving();
    void PlayThrowingAxeAnimation();
    void PlayGettingWeaponAnimation();
    /// For the master: starts the shooting clip on every client.
    void PlayerShootArrowAnimation();
    void PlayGetHitAnimation();
    void PlayNotHitAnimation();
    void PlayIdleOnBoatAnimation();
    void DrawAttackAnim();
    void PlayRandomCelebrateAnimation();
    /// For the master: with that chance, every client plays the same one of the three provocations.
    void PickCaptainAnim(float chanceToPlayProvokeAnim);
    void SetDyingOnBackAnimation(bool isOnBack);
    void PlayDeathAnimation();
    void ClearDeathAnimationState() { SetIsDead(false); }

    float GetTimeOfNotHitAnimation() const { return timeOfReturningFromHitAnimation; }
    float GetCurrentAnimationLength() const;

    void ResetElement() override;

    static void DeclareCalls(RemoteCalls<GroundEnemyAnimatorController>& calls);

private:
    struct Flags {
        bool isHit = false;
        bool isRunning = true;
        bool isWalking = false;
        bool isThrowing = false;
        bool isGettingWeapon = false;
        bool isDead = false;
        bool shouldDieOnBack = false;
        bool isIdleing = false;
    };

    void Enabled() override;
    void Start() override;
    void Exchange(Stream& stream) override;

    void SetTriggerRPC(int triggerId);
    void RPCShootArrow();

    bool IsAnimatorActive() const;
    void SetFlag(bool& flag, int parameter, bool value);
    void SetIsHit(bool value);
    void SetIsRunning(bool value);
    void SetIsWalking(bool value);
    void SetIsThrowing(bool value);
    void SetIsGettingWeapon(bool value);
    void SetIsIdleing(bool value);
    void SetIsDead(bool value);
    void Apply(const Flags& wanted);
    void PutWeaponsDown();
    void StopEverything();
    Routine Flinch();
    void TakeOverFlinch();

    Ref<Animator> animator;
    Ref<DeathAnimAdjuster> deathAnimAdjuster;
    Ref<SceneObject> swordInHand;
    Ref<SceneObject> swordOnBack;
    Flags flags;
    float celebratingSpeed = 1;
    bool isShooting = false;
    bool isChangingAnimationLocked = false;
};

} // namespace Halvesk
