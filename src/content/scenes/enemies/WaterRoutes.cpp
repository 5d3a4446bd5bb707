#include "content/scenes/WaveMapLayout.h"
#include "content/scenes/enemies/EnemyPieces.h"
#include "enemies/boats/BoatsCollisionPoint.h"
#include "enemies/boats/Harbor.h"
#include "enemies/curves/Bezier.h"
#include "enemies/curves/BezierRoutePartInfo.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/SpawnAreaChoosers.h"
#include "platform/physics/Collider.h"
#include "platform/system/Strings.h"

#include <limits>
#include <numeric>

namespace Halvesk {
namespace {

/// How wide the crew's way from a landing point is.
constexpr float LaneWidth = 4;
/// A leaving boat frees a point of the harbour's waters as it has sailed this far past it.
constexpr float CollisionPointRadius = 3;
/// The samples of a leg lie about this far apart.
constexpr float SampleSpacing = 2;

/// The point of the roads nearest to a place, which leads on somewhere.
Ref<RoutePoint> NearestRoadPoint(const std::vector<Ref<RoutePoint>>& roads, const Vector3& place) {
    Ref<RoutePoint> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<RoutePoint>& point : roads) {
        const float distance = Distance(point->GetActualRoutePosition(0.5f), place);
        if (!point->allNextRoutePoints.empty() && distance < best) {
            best = distance;
            nearest = point;
        }
    }
    return nearest;
}

/// A point of a boat's way has no breadth: the legs' curves run from point to point, and a boat that aimed beside
/// the end of one would never reach it.
RoutePoint& AddWaterPoint(SceneObject& route, const Vector3& place, const Vector3& heading, std::size_t number) {
    SceneObject& object = route.AddChild(Format("WaterPoint{0}", number), place, LookRotation(Flat(heading)));
    return object.Add<RoutePoint>();
}

/// A leg from one point to the next, bent towards `bend`: the point's curve and its control point. The route's
/// converter makes the curved legs of them once every point has its own.
void AddLeg(RoutePoint& from, RoutePoint& to, const Vector3& bend) {
    SceneObject& object = from.Object();
    SceneObject& control = object.AddChild("Bend");
    control.SetPosition(bend);
    auto& curve = object.Add<Bezier>();
    const float length = Bezier::CalculateBezierCurveLength(object.Position(), to.Object().Position(),
                                                            control.Position(), curve.curveSmoothness);
    curve.EnableBezierCurve(std::max(CeilToInt(length / SampleSpacing), 1));
    from.allNextRoutePoints = {to};
    from.ControlPointForBezierCurve = control;
    from.BezierCurve = curve;
}

void AddHarbour(SceneObject& route, RoutePoint& dock, const HarbourLayout& layout,
                const std::vector<Ref<RoutePoint>>& roads) {
    auto& harbour = dock.Object().Add<Harbor>();
    harbour.boatType = layout.boatType;
    harbour.firstRetreatRoutePoint = dock.allNextRoutePoints.empty() ? nullptr : dock.allNextRoutePoints.front();

    // The landing points lie on the quay, and lead the crew to the road nearest the harbour.
    SceneObject& landing = route.AddChild("Landing");
    const Vector3 middle = std::accumulate(layout.landingPoints.begin(), layout.landingPoints.end(), Vector3{}) /
                           static_cast<float>(std::max<std::size_t>(layout.landingPoints.size(), 1));
    const Ref<RoutePoint> road = NearestRoadPoint(roads, middle);
    const Quaternion ashore = LookRotation(Flat(middle - dock.GetActualRoutePosition(0.5f)));
    for (std::size_t index = 0; index < layout.landingPoints.size(); ++index) {
        const Vector3 place = layout.landingPoints[index];
        SceneObject& object =
            landing.AddChild(Format("LandingPoint{0}", index), place + ashore * Axis::Left * (LaneWidth / 2), ashore);
        auto& point = object.Add<RoutePoint>();
        point.roadPoint2 = object.AddChild("FarEdge", Axis::Right * LaneWidth);
        if (road) {
            point.allNextRoutePoints = {road};
        }
        harbour.boatRoutePoints.emplace_back(point);
    }
    // The crew steps ashore at any of them.
    if (!harbour.boatRoutePoints.empty()) {
        auto& chooser = harbour.boatRoutePoints.front()->Object().Add<EnemySpawnAreaChooser>();
        EnemySpawnData areas;
        for (const Ref<RoutePoint>& point : harbour.boatRoutePoints) {
            areas.spawnAreaWithProbabilities.push_back({.originRoutePoint = point});
        }
        chooser.enemySpawnDatas = {areas};
    }

    for (std::size_t index = 0; index < layout.collisionPoints.size(); ++index) {
        SceneObject& object = route.AddChild(Format("CollisionPoint{0}", index), layout.collisionPoints[index]);
        object.Add<Collider>(SphereShape{CollisionPointRadius}).SetTrigger();
        harbour.boatsCollisionPoints.emplace_back(object.Add<BoatsCollisionPoint>());
    }
}

} // namespace

std::vector<Ref<RoutePoint>> AddWaterRoutes(Scene& scene, const WaveMapLayout& layout) {
    std::vector<Ref<RoutePoint>> entrances;
    if (layout.waterRoutes.empty()) {
        return entrances;
    }
    // The roads' own points, not the flyers' nor the flanks' names for where to go on.
    std::vector<Ref<RoutePoint>> roads = scene.FindAll<RoutePoint>(Inactive::Include);
    std::erase_if(roads, [](const Ref<RoutePoint>& point) {
        return !point->Object().Parent() || point->Object().Parent()->name != "Routes";
    });
    SceneObject& root = scene.Add("WaterRoutes");
    for (std::size_t number = 0; number < layout.waterRoutes.size(); ++number) {
        const WaterRouteLayout& way = layout.waterRoutes[number];
        SceneObject& route = root.AddChild(Format("WaterRoute{0}", number));
        std::vector<Ref<RoutePoint>> points;
        for (std::size_t index = 0; index < way.points.size(); ++index) {
            const Vector3 before = way.points[index == 0 ? 0 : index - 1];
            const Vector3 after = way.points[std::min(index + 1, way.points.size() - 1)];
            points.emplace_back(AddWaterPoint(route, way.points[index], after - before, index));
        }
        for (std::size_t index = 1; index < points.size(); ++index) {
            AddLeg(*points[index - 1], *points[index], way.bends.at(index - 1));
        }
        // Before the harbours add their points, so that the route's children are its own points alone.
        route.Add<ConvertToNewBezier>().Convert();
        for (const HarbourLayout& harbour : way.harbours) {
            AddHarbour(route, *points.at(harbour.routePoint), harbour, roads);
        }
        if (!points.empty()) {
            entrances.push_back(points.front());
        }
    }
    return entrances;
}

} // namespace Halvesk
