#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/animation/NameHash.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class Animator;
class DeathAnimAdjuster;

/// The parameters of a troll's animator.
namespace TrollParameters {
inline constexpr int running = HashOfName("isRunning");
inline constexpr int shouting = HashOfName("isShouting");
inline constexpr int attacking = HashOfName("isAttacking");
inline constexpr int dead = HashOfName("isDead");
} // namespace TrollParameters

/// Turns what a troll does into its animator's flags, which the master streams. Death locks them until the reset.
class TrollAnimatorController : public NetworkedComponent, public IResetable {
public:
    static constexpr int running = TrollParameters::running;
    static constexpr int shouting = TrollParameters::shouting;
    static constexpr int attacking = TrollParameters::attacking;
    static constexpr int dead = TrollParameters::dead;

    // Set by the template.
    Ref<Halvesk::Animator> animator;
    float shoutAnimationDuration = 2.133f;
    float attackAnimationDuration = 1;
    Ref<Halvesk::DeathAnimAdjuster> deathAnimAdjuster;

    bool IsRunning() const { return isRunning; }
    bool IsShouting() const { return isShouting; }
    bool IsAttacking() const { return isAttacking; }
    bool IsDead() const { return isDead; }
    void SetIsRunning(bool value);
    void SetIsShouting(bool value);
    void SetIsAttacking(bool value);
    void SetIsDead(bool value);

    void PlayRunAnimation();
    void PlayShoutAnimation();
    void PlayAttackAnimation();
    void PlayDeathAnimation();
    /// Switches the animator off.
    void StopAnimations();

    void ResetElement() override;

private:
    void Exchange(Stream& stream) override;

    bool IsAnimatorActive() const;
    void SetFlag(bool& flag, int parameter, bool value);

    bool isChangingAnimationLocked = false;
    bool isRunning = true;
    bool isShouting = false;
    bool isAttacking = false;
    bool isDead = false;
};

} // namespace Halvesk
