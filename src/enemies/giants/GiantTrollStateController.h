#pragma once

#include "enemies/hits/EnemyHitHandler.h"
#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class Animator;
class EnemyEnableController;
class EnemyMovementController;
class GiantTrollThrowController;
class RouteController;
class TrollSoundController;

enum class GiantTrollState { FollowingRoute = 0, ThrowingRock = 1, Dying = 2 };

/// The giant troll's animator: it walks, throws or dies, one at a time.
class GiantTrollAnimatorController : public NetworkedComponent, public IResetable {
public:
    static constexpr bool DefaultDeathAnimAdjusterEnabled = false;

    // Set by the template.
    Ref<Halvesk::Animator> animator;
    Ref<EnemyMovementController> enemyMovementController;

    bool IsWalking() const;
    bool IsThrowing() const;
    bool IsDying() const;
    void SetIsWalking(bool value);
    void SetIsThrowing(bool value);
    void SetIsDying(bool value);

    void StartWalkAnimation() { SetIsWalking(true); }
    void StartThrowAnimation() { SetIsThrowing(true); }
    void StartDeathAnimation() { SetIsDying(true); }
    void DisableAllStates();
    /// Switches the animator off.
    void StopAnimations();
    void ResetElement() override;

private:
    void Exchange(Stream& stream) override;
};

/// The master stops the giant in a throw zone, has him throw, and walks him on; death locks him until the reset.
class GiantTrollStateController : public NetworkedComponent, public IResetable {
public:
    // Set by the template.
    Ref<GiantTrollAnimatorController> giantTrollAnimatorController;
    Ref<TrollSoundController> trollSoundController;
    Ref<Halvesk::RouteController> routeController;
    Ref<EnemyMovementController> enemyMovementController;
    /// Gets a fresh seed from the master at each throw.
    Ref<GiantTrollThrowController> giantTrollThrowController;

    Halvesk::GiantTrollState GiantTrollState() const { return giantTrollState; }
    void SetGiantTrollState(Halvesk::GiantTrollState state) { SetTrollState(state); }
    /// Throws std::out_of_range for a value outside GiantTrollState.
    void SetTrollState(Halvesk::GiantTrollState state);
    bool IsStateLocked() const { return stateIsLocked; }
    bool IsThrowTriggered() const { return isThrowTriggered; }

    void OnThrowTrigger();
    /// Cue of the end of the throw.
    void AnimationEventEndThrow();
    void ResetElement() override;

private:
    void Enabled() override;
    void Exchange(Stream& stream) override;
    void OnMasterClientSwitched(Ref<NetworkPlayer> player);

    Halvesk::GiantTrollState giantTrollState = Halvesk::GiantTrollState::FollowingRoute;
    bool stateIsLocked = false;
    bool isThrowTriggered = false;
};

/// Whatever kills the giant brings him down.
class GiantTrollKillController : public EnemyKillHandler {
public:
    // Set by the template.
    Ref<EnemyMovementController> enemyMovementController;
    Ref<EnemyEnableController> enemyEnableController;
    Ref<GiantTrollStateController> giantTrollStateController;

    bool IsHandling(const KillInfo&) const override { return true; }
    void GetKilled(const KillInfo& killInfo) override;
};

/// A zone of the scene in which a giant troll stops to throw a rock.
class ThrowRockTrigger : public Component {
private:
    void TriggerEntered(Collider& other) override;
};

} // namespace Halvesk
