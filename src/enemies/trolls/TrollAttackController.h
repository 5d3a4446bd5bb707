#pragma once

#include "foundation/pools/IResetable.h"
#include "foundation/quality/ISettable.h"
#include "platform/network/NetworkedComponent.h"

#include <vector>

namespace Halvesk {

class EnemyMovementController;
class PlayerController;
class RouteController;
class RoutePoint;
class TeleportCollider;
class TrollAnimatorController;
class TrollSoundController;

enum class TrollAttackState {
    FollowingRoute = 0,
    FirstShouting = 1,
    GoingToAttackStandingPoint = 2,
    RotatingToAttackTarget = 3,
    ShoutingBeforeAttack = 4,
    Attacking = 5,
};

/// The one place of a map from which trolls smash a platform: where they stand, what they face and whom they strike.
class TrollAttackPlaceInfo : public Component {
public:
    // Set by the scene.
    Ref<RoutePoint> standingRoutePoint; ///< The route on from the attack starts here.
    Ref<SceneObject> targetPoint;
    Ref<TeleportCollider> targetPlatform;

    Ref<RoutePoint> StandingRoutePoint() const { return standingRoutePoint; }
    Ref<SceneObject> TargetPoint() const { return targetPoint; }
    Ref<TeleportCollider> TargetPlatform() const { return targetPlatform; }
};

/// Near the map's attack place a troll may leave its road once, stand beside the platform, roar and smash everyone on
/// it. The master decides each step and streams the state; the blow itself lands on each client for its own player.
class TrollAttackController : public NetworkedComponent, public IResetable, public ISettable {
public:
    static constexpr float facingTargetAngleDifferenceToStartPunch = 5.0f;

    // Set by the template.
    Ref<TrollAnimatorController> trollAnimatorController;
    Ref<TrollSoundController> trollSoundController;
    Ref<EnemyMovementController> enemyMovementController;
    Ref<RouteController> routeController;
    float distanceToCheckShouldGoToAttackSquared = 900;
    float distanceToAttackFromSquared = 36;

    Halvesk::TrollAttackState TrollAttackState() const { return trollAttackState; }
    /// For the master: enters the state and runs what entering it does, even if it does not change.
    void SetTrollAttackState(Halvesk::TrollAttackState state);
    bool CanAttack() const { return canAttack; }
    void SetCanAttack(bool value) { canAttack = value; }

    void Shout();
    bool IsCloseEnoughToCheckForGoingToAttackPlace() const;
    /// The living players on the attacked platform, in the registry's order.
    std::vector<Ref<PlayerController>> GetPlayersOnAttackPlatform() const;
    bool IsOnAttackStandingPoint() const;
    bool IsFacingAttackTarget() const;

    // Cues of the troll's clips.
    void AnimationEventEndShout();
    void AnimationEventKillPlayer();
    void AnimationEventEndAttack();

    void ResetElement() override;
    void SetReferences() override;

private:
    void Update() override;
    void Exchange(Stream& stream) override;

    bool IsAttackPlaceKnown() const;

    bool wasCheckingForGoingToAttackPlace = false;
    bool wasOnAttackStandingPoint = false;
    bool wasFacingAttackTarget = false;
    Ref<TrollAttackPlaceInfo> trollAttackPlaceInfo;
    Halvesk::TrollAttackState trollAttackState = Halvesk::TrollAttackState::FollowingRoute;
    bool defaultWasCheckingForGoingToAttackPlace = false;
    bool defaultWasOnAttackStandingPoint = false;
    bool defaultWasFacingAttackTarget = false;
    Halvesk::TrollAttackState defaultTrollAttackState = Halvesk::TrollAttackState::FollowingRoute;
    bool canAttack = true;
};

/// Makes the troll roar once as it passes one of the scene's triggers tagged "TrollShoutTrigger".
class TrollShoutTriggerer : public Component {
public:
    static constexpr const char* trollShoutTriggerTag = "TrollShoutTrigger";

    // Set by the template.
    Ref<TrollAttackController> trollAttackController;

private:
    void TriggerEntered(Collider& other) override;
};

} // namespace Halvesk
