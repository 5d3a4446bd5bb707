/*
 * Lays smooth curves over the roads that can be reached from the given starts, links them into a
 * graph and prepares arrows to follow it. AddDirectionArrows searches outwards from the starts,
 * and PartMaker turns a found road into a chain of curves. A second pass joins the end of a road
 * to the roads that begin there. Roads meet only where their end points are exactly equal. The
 * arrows are made inactive and listed in WaveStartArrows, each with the first part of its road.
 */
#include "content/models/MeshBuilder.h"
#include "content/scenes/WaveMapLayout.h"
#include "content/scenes/enemies/EnemyPieces.h"
#include "coop/waves/WaveStartArrows.h"
#include "enemies/curves/BezierArrowFollower.h"
#include "enemies/curves/BezierCubicCurve.h"
#include "enemies/curves/BezierRoutePart.h"
#include "enemies/curves/MovingDirectionArrowController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/system/Strings.h"

#include <map>

namespace Halvesk {
namespace {

/// The arrows glide this high over the road.
constexpr float Lift = 1.6f;
/// A curve spans this many of a road's points.
constexpr std::size_t PointsPerPart = 3;
constexpr float ArrowSpeed = 20;

SharedMesh ArrowMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& arrow) {
        const Paint glow = Paint(Palette::Gold).Glowing();
        // Pointing along +Z, lying flat.
        arrow.At({}, Euler(90, 0, 0), 1.5f)
            .Extrude({{0, 1.6f},
                      {1.2f, 0.2f},
                      {0.45f, 0.2f},
                      {0.45f, -1.4f},
                      {-0.45f, -1.4f},
                      {-0.45f, 0.2f},
                      {-1.2f, 0.2f}},
                     0.12f, glow);
    });
    return mesh;
}

// Both clips hold a single scale, so the growing and shrinking come from the fades between them:
// 0.4 to appear, 1.2 to vanish. The clips find the model by its name, so "Model" must match the
// child made in AddDirectionArrows.
const AnimatorGraphRef& ArrowGraph() {
    static const AnimatorGraphRef graph = [] {
        AnimatorGraph built;
        AnimatorLayer& layer = built.AddLayer();
        layer.State(AnimationClip("Hidden", 0.1f).Scale("Model", {{0, Vector3{0}}}));
        layer.State(AnimationClip("Shown", 0.1f).Scale("Model", {{0, Vector3{1}}}));
        layer.Transition("Hidden", "Shown").When("ShouldAppear").Fade(0.4f);
        layer.Transition("Shown", "Hidden").Unless("ShouldAppear").Fade(1.2f);
        return built.Build();
    }();
    return graph;
}

// Hangs its parts under one root and numbers them across roads, so one maker must serve all roads
// for the names to stay distinct. It keeps a reference to the root, which must outlive it.
class PartMaker {
public:
    explicit PartMaker(SceneObject& root) : root(root) {}

    /// The parts of a road, joined end to end; the first and the last.
    std::pair<Ref<BezierRoutePart>, Ref<BezierRoutePart>> AddRoad(const std::vector<Vector3>& points) {
        std::vector<Vector3> knots;
        for (std::size_t index = 0; index < points.size(); index += PointsPerPart) {
            knots.push_back(points[index] + Axis::Up * Lift);
        }
        // The last point becomes a knot even when the steps of three miss it. Eight points give
        // knots 0, 3, 6 and 7; seven give 0, 3 and 6, where adding the last again would make a
        // curve of no length.
        if (points.size() > 1 && (points.size() - 1) % PointsPerPart != 0) {
            knots.push_back(points.back() + Axis::Up * Lift);
        }
        // Each knot's tangent runs from the knot before it to the one after.
        const auto tangent = [&](std::size_t index) {
            const Vector3 before = knots[index == 0 ? 0 : index - 1];
            const Vector3 after = knots[std::min(index + 1, knots.size() - 1)];
            // An end knot has one neighbour, so its difference spans one gap; an inner knot's
            // spans two and is halved. Knots at 0, 10 and 30 on a line get tangents 10, 15 and 20.
            return (after - before) / (index == 0 || index + 1 == knots.size() ? 1.0f : 2.0f);
        };
        // With fewer than two knots the loop does not run and both references stay empty, which is
        // why the caller passes over roads of a single point.
        Ref<BezierRoutePart> first;
        Ref<BezierRoutePart> previous;
        for (std::size_t index = 1; index < knots.size(); ++index) {
            // Handles a third of the tangent away give the curve that tangent at its knots.
            // Neighbouring curves share the tangent at their common knot, so the arrows pass it
            // without a kink.
            const Ref<BezierRoutePart> part = AddPart(knots[index - 1], knots[index - 1] + tangent(index - 1) / 3,
                                                      knots[index] - tangent(index) / 3, knots[index]);
            if (previous) {
                previous->nextRouteParts.push_back(part);
            }
            if (!first) {
                first = part;
            }
            previous = part;
        }
        return {first, previous};
    }

private:
    Ref<BezierRoutePart> AddPart(const Vector3& start, const Vector3& handle1, const Vector3& handle2,
                                 const Vector3& end) {
        // The object stands at the curve's start and the control points are its children, so they
        // are given as offsets from that start.
        SceneObject& object = root.AddChild(Format("RoutePart{0}", count++), start);
        auto& curve = object.Add<BezierCubicCurve>();
        curve.startPoint = object.AddChild("Start", Vector3{});
        curve.midpoint1 = object.AddChild("Handle1", handle1 - start);
        curve.midpoint2 = object.AddChild("Handle2", handle2 - start);
        curve.endPoint = object.AddChild("End", end - start);
        curve.numberOfPoints = 24;
        auto& part = object.Add<BezierRoutePart>();
        part.curve = curve;
        part.numberOfPoints = 12;
        return part;
    }

    SceneObject& root;
    int count = 0;
};

} // namespace

void AddDirectionArrows(Scene& scene, const WaveMapLayout& layout, const std::vector<Vector3>& starts) {
    SceneObject& root = scene.Add("DirectionArrows");
    SceneObject& parts = root.AddChild("RouteParts");
    PartMaker maker(parts);

    // Every road that can be reached from the starts, with its parts.
    std::map<std::size_t, std::pair<Ref<BezierRoutePart>, Ref<BezierRoutePart>>> roads;
    std::vector<Vector3> open = starts;
    while (!open.empty()) {
        const Vector3 from = open.back();
        open.pop_back();
        for (std::size_t index = 0; index < layout.roads.size(); ++index) {
            const RoadLayout& road = layout.roads[index];
            // A road enters the map once, so roads that form a ring, or a start listed twice,
            // cannot keep the search going.
            if (road.points.size() > 1 && road.points.front() == from && !roads.contains(index)) {
                roads[index] = maker.AddRoad(road.points);
                open.push_back(road.points.back());
            }
        }
    }
    // Linking waits until all the roads have their parts, as a road may lead into one found later.
    // At a fork the last part gets several successors, one for each road that begins there.
    for (const auto& [index, ends] : roads) {
        for (const auto& [next, nextEnds] : roads) {
            if (layout.roads[next].points.front() == layout.roads[index].points.back()) {
                ends.second->nextRouteParts.push_back(nextEnds.first);
            }
        }
    }

    auto& launcher = root.Add<WaveStartArrows>();
    int count = 0;
    for (const auto& [index, ends] : roads) {
        // Arrows set out only on roads that begin at a start; the roads further on are reached
        // through the links between parts.
        if (std::ranges::find(starts, layout.roads[index].points.front()) == starts.end()) {
            continue;
        }
        for (int each = 0; each < launcher.arrowsPerRoad; ++each) {
            SceneObject& object = root.AddChild(Format("DirectionArrow{0}", count++));
            auto& follower = object.Add<BezierArrowFollower>();
            // The follower is given the outer object while the animator scales its child "Model",
            // so travel and growth act on different objects.
            follower.arrowTransform = object;
            MeshRenderer& model = AddModel(object, "Model", ArrowMesh());
            model.castsShadows = false;
            auto& arrow = object.Add<MovingDirectionArrowController>();
            arrow.routeFollower = follower;
            arrow.speed = ArrowSpeed;
            arrow.arrowModel = model.Object();
            arrow.animator = object.Add<Animator>(ArrowGraph());
            launcher.arrows.push_back({arrow, ends.first});
            // Inactive from the outset, so no arrow shows at its place of creation before it is
            // switched on.
            object.SetActive(false);
        }
    }
}

} // namespace Halvesk
