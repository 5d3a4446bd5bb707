#pragma once

#include "enemies/movement/IMovementProcessor.h"
#include "foundation/match/ISynchronizable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class RoutePoint;

/// Sails each leg on the quadratic curve that bends from its start point towards that point's control point, and
/// turns about the vertical only, so that the hull stays upright.
class BoatMovement : public NetworkedComponent, public IMovementProcessor, public ISynchronizable {
public:
    static constexpr float minDistanceToTravel = 0.01f; ///< The shortest step the boat takes.

    float T() const { return t; }
    Ref<RoutePoint> CurrentRoutePoint() const { return currentRoutePoint; }

    Quaternion CalculateRotation(SceneObject& mover, const TurningStep& step) override;
    Vector3 CalculatePosition(SceneObject& mover, const MovementStep& step) override;
    void Synchronize(Ref<NetworkPlayer> player) override;

    static void DeclareCalls(RemoteCalls<BoatMovement>& calls);

private:
    void Enabled() override;
    void Disabled() override;

    void RPCBoatMovementSynchronize(Sender sender, float newT, int currentRoutePointIndex);

    float t = 0;
    Ref<RoutePoint> currentRoutePoint;
    Vector3 nextPosition{};
    Vector3 lastPosition{};
};

/// Sails routes whose legs are curved route parts of their own, pitching with the curve.
class BezierMovementProcessor : public NetworkedComponent, public IMovementProcessor, public ISynchronizable {
public:
    float T() const { return t; }
    Ref<RoutePoint> CurrentRoutePoint() const { return currentRoutePoint; }

    Quaternion CalculateRotation(SceneObject& mover, const TurningStep& step) override;
    Vector3 CalculatePosition(SceneObject& mover, const MovementStep& step) override;
    void Synchronize(Ref<NetworkPlayer> player) override;

    static void DeclareCalls(RemoteCalls<BezierMovementProcessor>& calls);

private:
    void Enabled() override;
    void Disabled() override;

    void RPCSynchronizeMovement(Sender sender, float newT, int currentRoutePointIndex);

    float t = 0;
    float lastT = 0;
    Ref<RoutePoint> currentRoutePoint;
    Vector3 nextPosition{};
    Vector3 lastPosition{};
};

} // namespace Halvesk
