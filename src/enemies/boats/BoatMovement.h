#pragma once

#include "enemies/movement/IMovementProcessor.h"
#include "foundation/match/ISynchronizable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class RoutePoint;

/// What both ways of sailing a leg's curve share: how far along the curve the boat is and on which leg, kept while it
/// registers for joiners, to whom the master sends both.
class CurveSailing : public NetworkedComponent, public IMovementProcessor, public ISynchronizable {
public:
    float T() const { return t; }
    Ref<RoutePoint> CurrentRoutePoint() const { return currentRoutePoint; }

protected:
    /// -1 for none.
    int CurrentRoutePointIndex() const;
    /// Takes both from the master, or from a former one answering this client's request, unless either is no such
    /// thing: -1 keeps its meaning of no leg.
    void ReceiveSynchronization(const Sender& sender, float newT, int currentRoutePointIndex);

    float t = 0;
    Ref<RoutePoint> currentRoutePoint;
    Vector3 nextPosition{};
    Vector3 lastPosition{};

private:
    void Enabled() override;
    void Disabled() override;
};

/// Sails each leg on the quadratic curve that bends from its start point towards that point's control point, and
/// turns about the vertical only, so that the hull stays upright.
class BoatMovement : public CurveSailing {
public:
    static constexpr float minDistanceToTravel = 0.01f; ///< The shortest step the boat takes.

    Quaternion CalculateRotation(SceneObject& mover, const TurningStep& step) override;
    Vector3 CalculatePosition(SceneObject& mover, const MovementStep& step) override;
    void Synchronize(Ref<NetworkPlayer> player) override;

    static void DeclareCalls(RemoteCalls<BoatMovement>& calls);

private:
    void RPCBoatMovementSynchronize(Sender sender, float newT, int currentRoutePointIndex);
};

/// Sails routes whose legs are curved route parts of their own, pitching with the curve.
class BezierMovementProcessor : public CurveSailing {
public:
    Quaternion CalculateRotation(SceneObject& mover, const TurningStep& step) override;
    Vector3 CalculatePosition(SceneObject& mover, const MovementStep& step) override;
    void Synchronize(Ref<NetworkPlayer> player) override;

    static void DeclareCalls(RemoteCalls<BezierMovementProcessor>& calls);

private:
    void RPCSynchronizeMovement(Sender sender, float newT, int currentRoutePointIndex);

    float lastT = 0;
};

} // namespace Halvesk
