/*
 * Plans a random way through the route graph as a queue of point numbers and consumes it one point
 * at a time. FindNewRoute fills the queue and sends it with the current and next points; each
 * ChooseNextRoutePoint then makes the next point the current one and takes a new one off the
 * front. When nothing is left, the master alone announces the end, and RpcEndroute closes the
 * route on every client.
 */
#include "enemies/routes/RouteController.h"

#include "enemies/curves/BezierRoutePartInfo.h"
#include "enemies/routes/DirectionChanger.h"
#include "enemies/routes/IRouteFinder.h"
#include "foundation/match/OnJoinSynchronizerController.h"
#include "platform/math/Random.h"
#include "platform/network/Network.h"

#include <algorithm>

namespace Halvesk {
namespace {

bool MaySetRoutes(const Sender& sender) {
    return OnJoinSynchronizerController::Instance()->IsSynchronizedBy(sender);
}

} // namespace

void RouteController::DeclareCalls(RemoteCalls<RouteController>& calls) {
    // The three setters accept calls from anyone and therefore check the sender themselves through
    // MaySetRoutes.
    calls.Add<&RouteController::RPCSetNextRoutePointIndexesQueue>("RPCSetNextRoutePointIndexesQueue", From::Anyone);
    calls.Add<&RouteController::RPCSetRoutePoints>("RPCSetRoutePoints", From::Anyone);
    calls.Add<&RouteController::RPCSetCurrentDistanceOnSpline>("RPCSetCurrentDistanceOnSpline", From::Anyone);
    calls.Add<&RouteController::RpcEndroute>("RpcEndroute", From::Master);
}

void RouteController::SetCurrentRoutePoint(Ref<RoutePoint> point) {
    currentRoutePoint = point;
    if (point) {
        spline = point->Spline();
    }
    // Raised for a null point too, and before the next point is updated, so listeners may see an
    // empty current point or an outdated next one.
    OnActualRouteSet();
}

void RouteController::SetNextRoutePoint(Ref<RoutePoint> point) {
    nextRoutePoint = point;
    if (!point || !currentRoutePoint || currentRoutePoint->nextBezierRouteParts.empty()) {
        return;
    }
    const auto& legs = currentRoutePoint->nextBezierRouteParts;
    // Legs belong to the current point, so that must be set before the next one. A successor
    // without a leg gives null.
    const auto leg = std::ranges::find_if(legs, [&](const auto& each) { return each->endRoutePoint == point; });
    bezierRoutePartInfo = leg == legs.end() ? nullptr : *leg;
}

bool RouteController::IsRouteFinished() const {
    return currentRoutePoint && currentRoutePoint == nextRoutePoint;
}

bool RouteController::FindNewRoute(RoutePoint& routeStartPoint) {
    CollectNextRoutePointsIndexes(routeStartPoint);
    if (currentRoutePoint) {
        // A mover already on its way walks to the start point first. For a route A, B, C it gets A
        // as next and B, C queued, while a fresh mover counts A as passed, heads for B and has
        // only C queued.
        SetNextRoutePoint(routeStartPoint);
    } else {
        SetCurrentRoutePoint(routeStartPoint);
        if (!TakeNextRoutePoint()) {
            return false;
        }
    }
    // Must be set before Synchronize, which sends nothing without it.
    wasPathSet = true;
    Synchronize(Network::OtherPlayers());
    return true;
}

void RouteController::CollectNextRoutePointsIndexes() {
    CollectNextRoutePointsIndexes(*currentRoutePoint);
}

void RouteController::CollectNextRoutePointsIndexes(const RoutePoint& from) {
    nextRoutePointsIndexes.clear();
    // Ends only because the graph has no cycles. `chosen` refers to the point itself, not to the
    // finder's list, so it outlasts the next call that replaces that list.
    for (auto ways = routeFinder->GetNextRoutePoints(from); !ways.empty();) {
        const RoutePoint& chosen = *Random.Pick(ways);
        nextRoutePointsIndexes.push_back(chosen.Index());
        ways = routeFinder->GetNextRoutePoints(chosen);
    }
}

bool RouteController::ChooseNextRoutePoint() {
    // Current and next are now the same point, so at the end of the route IsRouteFinished is
    // already true on a client that still waits for RpcEndroute.
    SetCurrentRoutePoint(nextRoutePoint);
    if (routeFinder->GetNextRoutePoints(*currentRoutePoint).empty()) {
        EndRoute();
        return false;
    }
    return TakeNextRoutePoint();
}

bool RouteController::TakeNextRoutePoint() {
    if (nextRoutePointsIndexes.empty() || !RoutePoint::IsValidIndex(nextRoutePointsIndexes.front())) {
        EndRoute();
        return false;
    }
    SetNextRoutePoint(RoutePoint::AllRoutePoints()[nextRoutePointsIndexes.front()]);
    nextRoutePointsIndexes.erase(nextRoutePointsIndexes.begin());

    const Ref<DirectionChanger> changer = nextRoutePoint->directionChanger;
    if (changer && changer->shouldChangeDirection) {
        // Done after the erase, which would otherwise drop the detour's first point. If 4 is taken
        // from 4, 7, 9 and its alternate route leads on to 12 and 13, the queue becomes 12, 13.
        CollectNextRoutePointsIndexes(*changer->alternateRoute);
    }
    return true;
}

void RouteController::EndRoute() {
    if (Network::IsMaster()) {
        Call<&RouteController::RpcEndroute>(To::All);
    }
}

void RouteController::Synchronize(Ref<NetworkPlayer> player) {
    if (wasPathSet) {
        Call<&RouteController::RPCSetNextRoutePointIndexesQueue>(player, nextRoutePointsIndexes);
        Call<&RouteController::RPCSetRoutePoints>(player, currentRoutePoint->Index(), nextRoutePoint->Index());
        Call<&RouteController::RPCSetCurrentDistanceOnSpline>(player, CurrentDistanceOnSpline);
    }
}

void RouteController::Synchronize(std::span<const Ref<NetworkPlayer>> players) {
    for (const Ref<NetworkPlayer>& player : players) {
        Synchronize(player);
    }
}

void RouteController::ResetElement() {
    // With no current point, the next FindNewRoute treats its start as already passed.
    SetCurrentRoutePoint(nullptr);
    SetNextRoutePoint(nullptr);
    wasPathSet = false;
    CurrentDistanceOnSpline = 0;
}

void RouteController::RPCSetNextRoutePointIndexesQueue(Sender sender, std::vector<int> indexes) {
    // One invalid number rejects the whole list and leaves the old queue in place.
    if (MaySetRoutes(sender) && std::ranges::all_of(indexes, RoutePoint::IsValidIndex)) {
        nextRoutePointsIndexes = std::move(indexes);
    }
}

void RouteController::RPCSetRoutePoints(Sender sender, int actualIndex, int nextIndex) {
    if (MaySetRoutes(sender) && RoutePoint::IsValidIndex(actualIndex) && RoutePoint::IsValidIndex(nextIndex)) {
        SetCurrentRoutePoint(RoutePoint::AllRoutePoints()[actualIndex]);
        // Set directly, not through TakeNextRoutePoint, so the received queue is neither shortened
        // nor replaced by a detour.
        SetNextRoutePoint(RoutePoint::AllRoutePoints()[nextIndex]);
        wasPathSet = true;
    }
}

void RouteController::RPCSetCurrentDistanceOnSpline(Sender sender, float distance) {
    if (MaySetRoutes(sender)) {
        CurrentDistanceOnSpline = distance;
    }
}

void RouteController::RpcEndroute() {
    SetNextRoutePoint(currentRoutePoint);
    wasPathSet = false;
    // Raised last, so that a route planned by a listener is not marked as finished afterwards.
    OnRouteFinished();
}

} // namespace Halvesk
