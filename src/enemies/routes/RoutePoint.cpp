/*
 * Numbers the route points of the loaded scenes and translates between points and numbers. The
 * shared list is built on demand and thrown away whenever a point awakes or is destroyed, so a
 * number holds only as long as the set of points stays the same. A point also gives its spline and
 * places across the road's width.
 */
#include "enemies/routes/RoutePoint.h"

#include "enemies/curves/SplineCreator.h"
#include "enemies/routes/DirectionChanger.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Strings.h"

#include <map>

namespace Halvesk {

int RoutePoint::Index() const {
    // Forces the numbering, since `index` is not assigned before the list is built.
    AllRoutePoints();
    return index;
}

const Spline* RoutePoint::Spline() const {
    return splineCreator ? &splineCreator->Spline : nullptr;
}

Vector3 RoutePoint::GetActualRoutePosition(float pointFrom1To2) const {
    const Vector3 position = Object().Position();
    // With edges at x = 0 and x = 10, a share of 0.25 gives x = 2.5. Without a second edge the
    // share has no effect.
    return roadPoint2 ? Lerp(position, roadPoint2->Position(), pointFrom1To2) : position;
}

const std::vector<Ref<RoutePoint>>& RoutePoint::AllRoutePoints() {
    if (!areAllRoutepointsInitialized) {
        InitializeAllRoutePointsList();
    }
    return allRoutePoints;
}

bool RoutePoint::IsValidIndex(int index) {
    return index >= 0 && index < std::ssize(AllRoutePoints());
}

void RoutePoint::InitializeAllRoutePointsList() {
    std::multimap<std::string, Ref<RoutePoint>> sorted;
    for (const Ref<RoutePoint>& point : Scenes::FindAll<RoutePoint>()) {
        const Vector3 position = point->Object().Position();
        // The keys compare as text, so x = 10 comes before x = 2; the order need only be the same
        // for every peer. Points with equal keys would be numbered in the order in which FindAll
        // returned them, which is why positions must differ.
        sorted.emplace(Format("{0} {1} {2}", position.x, position.y, position.z), point);
    }

    allRoutePoints.clear();
    for (const auto& [key, point] : sorted) {
        point->index = static_cast<int>(allRoutePoints.size());
        allRoutePoints.push_back(point);
    }
    areAllRoutepointsInitialized = true;
}

void RoutePoint::ResetAllRoutePointsList() {
    allRoutePoints.clear();
    areAllRoutepointsInitialized = false;
}

std::vector<int> RoutePoint::GetRoutePointIndexesInAllRoutePointList(std::span<const Ref<RoutePoint>> points) {
    std::vector<int> indexes;
    for (const Ref<RoutePoint>& point : points) {
        // An empty reference becomes -1, which GetRoutePointsListBasedOnIndexes turns back into an
        // empty one, so entries keep their places.
        indexes.push_back(point ? point->Index() : -1);
    }
    return indexes;
}

std::vector<Ref<RoutePoint>> RoutePoint::GetRoutePointsListBasedOnIndexes(std::span<const int> indexes) {
    std::vector<Ref<RoutePoint>> points;
    for (const int number : indexes) {
        // IsValidIndex builds the list if needed, which makes the direct access to
        // `allRoutePoints` possible.
        points.push_back(IsValidIndex(number) ? allRoutePoints[number] : nullptr);
    }
    return points;
}

void RoutePoint::Awake() {
    directionChanger = Object().GetInChildren<DirectionChanger>();
    // A numbering that was asked for before this point existed lacks it.
    ResetAllRoutePointsList();
    // The points are numbered where the scene put them, before anything can move one: peers number the same places,
    // and the spare points that the attack slots move about keep the numbers of their first places.
    static const bool isListening = [] {
        // The static initialiser runs once, so one handler serves all points however many awake.
        // It uses static members only and does not depend on the point that added it.
        Scenes::OnSceneLoaded.Add([](Scene&, LoadMode) {
            if (!areAllRoutepointsInitialized) {
                InitializeAllRoutePointsList();
            }
        });
        return true;
    }();
    (void)isListening;
}

void RoutePoint::Enabled() {
    if (Spline() && !allNextRoutePoints.empty()) {
        // Puts the first successor where the curve ends, so a mover that follows the spline
        // arrives at that point. The spline must already have points.
        allNextRoutePoints.front()->Object().SetPosition(Spline()->PointsOnSpline().back());
    }
}

} // namespace Halvesk
