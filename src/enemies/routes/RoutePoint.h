#pragma once

#include "enemies/movement/RouteSpeedType.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/system/GameState.h"

#include <span>
#include <vector>

namespace Halvesk {

class Bezier;
class BezierRoutePartInfo;
class DirectionChanger;
class Spline;
class SplineCreator;

/// A dying dragon flies to a death point.
enum class RoutePointType { RoutePoint, DeathPoint };

/// A node of the directed graph that enemies walk. The graph has no cycles, and no two points share a position.
/// Peers exchange points as numbers: each sorts all points by the text of their positions, and so agrees with the rest.
class RoutePoint : public Component {
public:
    // Set by the scene.
    std::vector<Ref<RoutePoint>> allNextRoutePoints; ///< None at the end of a route.
    Ref<SceneObject> roadPoint2;                     ///< The far edge of the road, if the point spans it.
    RouteSpeedType changeSpeedTo = RouteSpeedType::normalSpeed;
    bool changeSpeed = false;
    RoutePointType pointType = RoutePointType::RoutePoint;
    bool changeStateToStaying = false; ///< Together with `changeSpeed`: whoever arrives here stops.
    bool excludeFromGroundSnapping = false;
    float triggerDistance = 0.5f;
    Ref<SplineCreator> splineCreator; ///< Leads to the first successor.
    Ref<SceneObject> ControlPointForBezierCurve;
    Ref<Bezier> BezierCurve;
    std::vector<Ref<BezierRoutePartInfo>> nextBezierRouteParts;
    /// What a development build draws the way of an enemy in, from this point on; clear draws nothing.
    Color debugRoutePointColor = Colors::Clear;

    /// Found on this object or below it.
    Ref<DirectionChanger> directionChanger;

    /// -1 for a point that was inactive when the points were numbered.
    int Index() const;
    const Halvesk::Spline* Spline() const;
    /// The place at that share of the road's width.
    Vector3 GetActualRoutePosition(float pointFrom1To2) const;
    float GetTriggerDistanceToNextRoutepoint() const { return triggerDistance; }

    /// In the order of their numbers.
    static const std::vector<Ref<RoutePoint>>& AllRoutePoints();
    static bool IsValidIndex(int index);
    static void InitializeAllRoutePointsList();
    static void ResetAllRoutePointsList();
    static std::vector<int> GetRoutePointIndexesInAllRoutePointList(std::span<const Ref<RoutePoint>> points);
    /// A number that no point has gives an empty reference.
    static std::vector<Ref<RoutePoint>> GetRoutePointsListBasedOnIndexes(std::span<const int> indexes);

private:
    void Awake() override;
    void Enabled() override;
    void Start() override { AllRoutePoints(); }
    void Destroyed() override { ResetAllRoutePointsList(); }

    static inline std::vector<Ref<RoutePoint>> allRoutePoints;
    static inline bool areAllRoutepointsInitialized = false;
    static inline const auto kept = GameState::Initial(allRoutePoints, areAllRoutepointsInitialized);

    int index = -1;
};

} // namespace Halvesk
