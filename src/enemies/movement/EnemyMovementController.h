#pragma once

#include "enemies/movement/IMovementProcessor.h"
#include "enemies/movement/RouteSpeedType.h"
#include "foundation/match/ISynchronizable.h"
#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class RouteController;
class RoutePoint;

/// Moves an object along its route. Positions are never streamed: every client moves its own copy from the same route
/// and the same speeds, which the master decides.
class EnemyMovementController : public NetworkedComponent, public IResetable, public ISynchronizable {
public:
    Event<Vector3, Vector3> OnRotated; ///< The forward axis before and after this frame's turn.
    Event<> OnTargetReached;

    // Set by the template. No base speed may be zero.
    float lowSpeed = 1;
    float normalSpeed = 2;
    float highSpeed = 4;
    float rotationSpeed = 4;
    float speedTransitionTime = 1;
    Ref<IMovementProcessor> movementProcessor;
    Ref<RouteController> routeController;

    bool CanRotate = true;
    bool IsSpecialMoveCondition = false; ///< Moves even while it cannot move.
    float SpeedMultiplier = 1;           ///< For slowing, freezing and ramps.
    float LocalSpeedMultiplier = 1;      ///< A kind's own factor.
    float RotationMultiplier = 1;

    float Speed() const;
    float RotationSpeed() const { return rotationSpeed * RotationMultiplier * SpeedMultiplier; }
    float SpeedMultiplierModyficationTime() const { return speedMultiplierModyficationTime; }
    /// How long the next ramp of `SpeedMultiplier` takes, for a reader of the stream that learns only that it runs.
    void SetSpeedMultiplierModyficationTime(float time) { speedMultiplierModyficationTime = time; }
    Halvesk::RouteSpeedType RouteSpeedType() const { return routeSpeedType; }
    /// The speed glides to that of the new class within `speedTransitionTime`.
    void SetRouteSpeedType(Halvesk::RouteSpeedType type);
    void SetMovementProcessor(Ref<IMovementProcessor> processor) { movementProcessor = processor; }

    bool CanMove() const { return canMove; }
    void SetCanMove(bool value);
    void EnableMovement();
    void DisableMovement();
    /// Stops walking but keeps turning.
    void GroundEnemy();

    void SlowDown() { SlowDown(speedTransitionTime); }
    void SlowDown(float time);
    void SpeedUp() { SpeedUp(speedTransitionTime); }
    void SpeedUp(float time);
    /// Comes to a stop within `time`, and is back at full speed after as much again.
    void SlowDownAndSpedUp(float time);

    Vector3 Target() const { return target; }
    /// Reaching a target of one's own choice does not advance the route.
    void SetTarget(Vector3 newTarget) { target = newTarget; }
    /// Heads for the route's next point.
    void SetRouteTarget();

    // For the master: these act on every client.
    void SetRoute(RoutePoint& routeStartPoint);
    void SetTargetOnNetwork(const Vector3& newTarget);
    /// Plans anew from the point last passed.
    void ReplanRoute();
    /// Heads for the route again, planning a new one if none is under way.
    void ReturnToRoute();

    void Synchronize(Ref<NetworkPlayer> player) override;
    void ResetElement() override;

    static void DeclareCalls(RemoteCalls<EnemyMovementController>& calls);

private:
    void Enabled() override;
    void Update() override;
    void Exchange(Stream& stream) override;

    void SendPositionOnRoad(float position) { positionOnRoad = position; }
    void RpcSetRouteTarget(Sender sender);

    float BaseSpeed(Halvesk::RouteSpeedType type) const;
    void StartRamp(bool down, bool up, float time);
    void UpdateSpeedMultiplier();
    void Move();
    void FollowRoute(float distance, float step);
    void Rotate();

    Vector3 target{};
    Vector3 routeTarget{};
    float positionOnRoad = 0; ///< Across the road, 0..1.
    float transitionMultiplier = 1;
    float speedTransitionTimeDivider = 0; ///< The seconds in which `transitionMultiplier` changes by 1.
    float speedMultiplierModyficationTime = 0;
    bool isSlowingDown = false;
    bool isSpeedingUp = false;
    bool canMove = true;
    Halvesk::RouteSpeedType routeSpeedType = Halvesk::RouteSpeedType::normalSpeed;
};

} // namespace Halvesk
