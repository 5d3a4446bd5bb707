/*
 * Turns lists of road points into linked RoutePoint objects for walkers, flyers and dragons alike.
 * JoinRoads merges points at the same place into nodes, then AddRouteGraph makes one RoutePoint
 * for each node, links them and returns those that nothing leads to. Nodes and points share their
 * indices, so the two lists must keep the same order. Places are compared exactly: roads join only
 * if their layouts give the very same coordinates.
 */
#include "content/Builds.h"
#include "content/scenes/WaveMapLayout.h"
#include "content/scenes/enemies/EnemyPieces.h"
#include "content/templates/enemies/EnemyEffects.h"
#include "devtools/debug/DebugShapeDrawer.h"
#include "enemies/death/PortalLightController.h"
#include "enemies/dragons/DragonControllers.h"
#include "enemies/routes/DirectionChanger.h"
#include "enemies/routes/RoutePoint.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "platform/network/NetworkView.h"
#include "platform/physics/Collider.h"
#include "platform/system/Strings.h"

#include <algorithm>

namespace Halvesk {
namespace {

/// How far from the middle of a road enemies walk.
constexpr float RouteHalfWidth = 2.5f;

// A place where roads pass, begin or end. The middle is also its key when roads are joined, and
// the successors are indices into the list that holds the node.
struct RoadNode {
    Vector3 middle;
    Vector3 heading{}; ///< The sum of the directions of all roads that pass.
    std::vector<std::size_t> successors;
    bool hasPredecessor = false;
};

// Gives nodes.size() when no node lies there, so a caller must check for that or know that the
// place is in the list.
std::size_t IndexOfNodeAt(const std::vector<RoadNode>& nodes, const Vector3& place) {
    return static_cast<std::size_t>(std::ranges::find(nodes, place, &RoadNode::middle) - nodes.begin());
}

// Roads A-B-C and D-B-C become four nodes, A, B, C and D, with B following both A and D and the
// stretch from B to C entered once.
std::vector<RoadNode> JoinRoads(const std::vector<RoadLayout>& roads) {
    std::vector<RoadNode> nodes;
    const auto nodeAt = [&nodes](const Vector3& place) {
        const std::size_t index = IndexOfNodeAt(nodes, place);
        if (index == nodes.size()) {
            nodes.push_back({place});
        }
        // An index and not a reference, because the next push_back may move the nodes.
        return index;
    };

    for (const RoadLayout& road : roads) {
        for (std::size_t point = 1; point < road.points.size(); ++point) {
            const std::size_t from = nodeAt(road.points[point - 1]);
            const std::size_t to = nodeAt(road.points[point]);
            // A stretch shared by several roads counts once; otherwise its end would be listed
            // twice as a successor and the headings would lean towards it.
            if (std::ranges::count(nodes[from].successors, to) == 0) {
                // Unit length makes a short stretch weigh as much as a long one: a bend from north
                // to east faces north-east.
                const Vector3 direction = Normalized(Flat(nodes[to].middle - nodes[from].middle));
                nodes[from].successors.push_back(to);
                nodes[from].heading += direction;
                nodes[to].heading += direction;
                nodes[to].hasPredecessor = true;
            }
        }
    }
    return nodes;
}

/// A point spans the road from its left edge to its right.
RoutePoint& AddRoutePoint(SceneObject& routes, const RoadNode& node, std::size_t number) {
    const Quaternion facing = LookRotation(node.heading);
    // The object stands 2.5 left of the middle and its far edge 5 to the right of that, so the
    // middle of the road is halfway between the two.
    const Vector3 leftEdge = node.middle + facing * Axis::Left * RouteHalfWidth;
    SceneObject& object = routes.AddChild(Format("RoutePoint{0}", number), leftEdge, facing);
    auto& point = object.Add<RoutePoint>();
    point.roadPoint2 = object.AddChild("FarEdge", Axis::Right * (2 * RouteHalfWidth));
    return point;
}

/// A development build shows where the routes run and where their enemies come from.
void MarkForDevelopers(const std::vector<Ref<RoutePoint>>& points, const std::vector<Ref<RoutePoint>>& entrances) {
    for (const Ref<RoutePoint>& point : points) {
        auto& marker = point->Object().Add<DebugShapeDrawer>();
        marker.shapeToBeDrawn = ShapeToBeDrawn::wireSphere;
        marker.shapeDebuggerColor = Color::Hex(0x30FF60);
    }
    for (const Ref<RoutePoint>& entrance : entrances) {
        // The entrance is among the points above and already carries a drawer, so the second shape
        // goes on a child.
        auto& marker = entrance->Object().AddChild("SpawnArea").Add<DebugShapeDrawer>();
        marker.shapeToBeDrawn = ShapeToBeDrawn::cube;
        marker.shapeDebuggerColor = Color::Hex(0xFF7020, 0.55f);
        marker.objectToDrawScaleMultiplier = 3;
    }
}

/// Hides the enemies' vanishing at the end of a route in a shimmer.
void AddRouteEnd(SceneObject& routes, const RoadNode& node) {
    SceneObject& portal = routes.AddChild("RouteEnd", node.middle + Axis::Up * 2, LookRotation(node.heading));
    // Raised by 2 and 4 high, the box stands on the road, and it covers the full width of 5.
    portal.Add<Collider>(BoxShape{{2 * RouteHalfWidth, 4, 2}}).SetTrigger();
    portal.Add<PortalLightController>().particle = EnemyDisappearTemplate();
}

/// The switch at a fork, which a champion throws in passing.
void AddFlankSwitch(RoutePoint& fork, RoutePoint& firstOfFlank) {
    // Nobody visits the alternate point: it only names where to go on. Its place must be its own, for the numbering.
    auto& alternate = fork.Object().AddChild("Flank", Axis::Up).Add<RoutePoint>();
    alternate.allNextRoutePoints = {firstOfFlank};

    // The fork's origin is on the left edge, so this offset of 2.5 puts the switch in the middle
    // of the road, where its sphere of radius 2.5 reaches both edges.
    SceneObject& object = fork.Object().AddChild("FlankSwitch", Axis::Right * RouteHalfWidth);
    object.SetLayer(LayerType::controller);
    object.Add<NetworkView>();
    object.Add<Collider>(SphereShape{RouteHalfWidth}).SetTrigger();
    object.Add<DirectionChanger>().alternateRoute = alternate;
}

} // namespace

namespace {

std::vector<Ref<RoutePoint>> AddRouteGraph(Scene& scene, std::string name, const std::vector<RoadLayout>& roads) {
    SceneObject& routes = scene.Add(std::move(name));
    const std::vector<RoadNode> nodes = JoinRoads(roads);

    std::vector<Ref<RoutePoint>> points;
    for (const RoadNode& node : nodes) {
        points.emplace_back(AddRoutePoint(routes, node, points.size()));
    }

    std::vector<Ref<RoutePoint>> entrances;
    // Links are made in a second pass because a successor may come later in the list than the
    // point that leads to it. A ring of roads has no entrance, as each of its points has a
    // predecessor.
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        for (const std::size_t successor : nodes[index].successors) {
            points[index]->allNextRoutePoints.push_back(points[successor]);
        }
        if (!nodes[index].hasPredecessor) {
            entrances.push_back(points[index]);
        }
        if (nodes[index].successors.empty()) {
            AddRouteEnd(routes, nodes[index]);
        }
    }
    if (!BuildSettings().IsReleaseBuild) {
        MarkForDevelopers(points, entrances);
    }
    for (const RoadLayout& road : roads) {
        if (road.isFlank) {
            // A flank road needs at least two points: the first is the fork, the second the first
            // step along the flank.
            AddFlankSwitch(*points[IndexOfNodeAt(nodes, road.points[0])],
                           *points[IndexOfNodeAt(nodes, road.points[1])]);
        }
    }
    return entrances;
}

} // namespace

std::vector<Ref<RoutePoint>> AddRoutes(Scene& scene, const WaveMapLayout& layout) {
    return AddRouteGraph(scene, "Routes", layout.roads);
}

namespace {

/// The dragons' own ways. Their entrances name the death point, which is no entrance itself.
std::vector<Ref<RoutePoint>> AddDragonRoutes(Scene& scene, const DragonLayout& dragons) {
    // A copy, so that the death route can join the others in one graph without changing the
    // layout.
    std::vector<RoadLayout> routes = dragons.routes;
    routes.push_back(dragons.deathRoute);
    std::vector<Ref<RoutePoint>> entrances;
    Ref<RoutePoint> deathPoint;
    for (const Ref<RoutePoint>& entrance : AddRouteGraph(scene, "DragonRoutes", routes)) {
        // The midpoint is worked out from two rotated edges and may be off by rounding, so it is
        // compared with a small tolerance. The death route is found here only if no other route
        // leads into its first point.
        const bool isDeathPoint =
            Length(entrance->GetActualRoutePosition(0.5f) - dragons.deathRoute.points.front()) < 0.01f;
        if (isDeathPoint) {
            entrance->pointType = RoutePointType::DeathPoint;
            deathPoint = entrance;
        } else {
            entrances.push_back(entrance);
        }
    }
    // A loop of its own, because the death point may turn up after other entrances; its route was
    // added last.
    for (const Ref<RoutePoint>& entrance : entrances) {
        entrance->Object().Add<DragonSpawnPoint>().dragonDeathPoint = deathPoint;
    }
    return entrances;
}

} // namespace

std::vector<Ref<RoutePoint>> AddAirRoutes(Scene& scene, const WaveMapLayout& layout) {
    std::vector<Ref<RoutePoint>> dragonEntrances;
    if (layout.dragons) {
        dragonEntrances = AddDragonRoutes(scene, *layout.dragons);
    }
    if (layout.airRoutes.empty()) {
        // A map with dragons but no other flyers ends here and gets no shout triggers.
        return dragonEntrances;
    }
    std::vector<Ref<RoutePoint>> entrances = AddRouteGraph(scene, "AirRoutes", layout.airRoutes);
    entrances.insert(entrances.end(), dragonEntrances.begin(), dragonEntrances.end());
    // Flyers screech as they come over the hills.
    SceneObject& shouts = scene.Add("FlyerShouts");
    for (const RoadLayout& route : layout.airRoutes) {
        if (route.points.size() < 2) {
            continue;
        }
        // The trigger sits at the second point, so a flyer has covered the first leg when it
        // reaches it.
        SceneObject& trigger = shouts.AddChild("ShoutTrigger", route.points[1]);
        SetTag(trigger, TagType::WyvernShoutStart);
        trigger.Add<Collider>(SphereShape{8}).SetTrigger();
    }
    return entrances;
}

} // namespace Halvesk
