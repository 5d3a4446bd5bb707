#pragma once

#include "foundation/match/ISynchronizable.h"
#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

#include <span>
#include <vector>

namespace Halvesk {

class BezierRoutePartInfo;
class IRouteFinder;
class RoutePoint;
class Spline;

/// Keeps one mover's way through the route graph. The master draws all forks up to the end at once and sends the
/// points' numbers; every client then works through that list by itself.
class RouteController : public NetworkedComponent, public IResetable, public ISynchronizable {
public:
    Event<> OnRouteFinished;
    Event<> OnActualRouteSet;

    // Set by the template.
    Ref<IRouteFinder> routeFinder;

    float CurrentDistanceOnSpline = 0;
    bool wasPathSet = false; ///< A route is planned and under way.

    /// The point last passed, and the one that is walked to.
    Ref<RoutePoint> CurrentRoutePoint() const { return currentRoutePoint; }
    Ref<RoutePoint> NextRoutePoint() const { return nextRoutePoint; }
    void SetCurrentRoutePoint(Ref<RoutePoint> point);
    void SetNextRoutePoint(Ref<RoutePoint> point);
    /// The numbers of the points after the next one, in walking order.
    const std::vector<int>& NextRoutePointsIndexes() const { return nextRoutePointsIndexes; }
    Ref<Halvesk::BezierRoutePartInfo> BezierRoutePartInfo() const { return bezierRoutePartInfo; }
    const Halvesk::Spline* Spline() const { return spline; }
    bool IsRouteFinished() const;

    /// For the master: plans a route and sends it to the others. False if the route ended where it began.
    bool FindNewRoute(RoutePoint& routeStartPoint);
    /// Replaces the queue by a random way to an end, which leaves `from` itself out.
    void CollectNextRoutePointsIndexes(const RoutePoint& from);
    void CollectNextRoutePointsIndexes();
    /// Passes the next point. False at the end of the route.
    bool ChooseNextRoutePoint();

    void Synchronize(Ref<NetworkPlayer> player) override;
    void Synchronize(std::span<const Ref<NetworkPlayer>> players);
    void ResetElement() override;

    static void DeclareCalls(RemoteCalls<RouteController>& calls);

private:
    void RPCSetNextRoutePointIndexesQueue(Sender sender, std::vector<int> indexes);
    void RPCSetRoutePoints(Sender sender, int actualIndex, int nextIndex);
    void RPCSetCurrentDistanceOnSpline(Sender sender, float distance);
    void RpcEndroute();

    bool TakeNextRoutePoint();
    void EndRoute();

    Ref<RoutePoint> currentRoutePoint;
    Ref<RoutePoint> nextRoutePoint;
    std::vector<int> nextRoutePointsIndexes;
    Ref<Halvesk::BezierRoutePartInfo> bezierRoutePartInfo;
    const Halvesk::Spline* spline = nullptr;
};

} // namespace Halvesk
