/*
 * Lays a closed round of cubic curves through the given points and puts a boat on it. The spline
 * makes its legs from a template, each leg's route part is sampled and linked to the next, and the
 * boat's sailor receives the finished list together with the follower and the speed.
 */
#include "content/models/MeshBuilder.h"
#include "content/models/world/Harbour.h"
#include "content/scenes/environment/EnvironmentPieces.h"
#include "enemies/curves/BezierCubicCurve.h"
#include "enemies/curves/BezierFollower.h"
#include "enemies/curves/BezierRoutePart.h"
#include "enemies/curves/BezierSmoothConnector.h"
#include "enemies/curves/BezierSpline.h"
#include "environment/water/FishingBoatSailor.h"
#include "platform/network/NetworkView.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"

namespace Halvesk {
namespace {

/// A boat's pace under sail, in metres a second.
constexpr float SailingSpeed = 4.5f;
/// The samples of a curve lie about this far apart.
constexpr float SampleSpacing = 3;

/// One leg of the round: a cubic curve with an end and its handle at either side, and a view that names it.
const Template& LegTemplate() {
    // Built once and shared by all rounds. Each end of the curve is paired with the handle next to
    // it: the start with the first, the end with the second.
    static const Template leg("FishingRoundLeg", [](SceneObject& root) {
        auto& curve = root.Add<BezierCubicCurve>();
        curve.startPoint = root.AddChild("Start");
        curve.midpoint1 = root.AddChild("Handle1");
        curve.midpoint2 = root.AddChild("Handle2");
        curve.endPoint = root.AddChild("End");
        auto& start = curve.startPoint->Add<BezierCurvePoint>();
        start.point = curve.startPoint;
        start.constraint = curve.midpoint1;
        auto& end = curve.endPoint->Add<BezierCurvePoint>();
        end.point = curve.endPoint;
        end.constraint = curve.midpoint2;
        root.Add<BezierSmoothConnector>();
        root.Add<NetworkView>();
        root.Add<BezierRoutePart>().curve = curve;
    });
    return leg;
}

} // namespace

void AddSailingFishingBoat(Scene& scene, std::span<const Vector3> round, const Color& hull, const Color& sail) {
    // Leaves before anything is added to the scene; the code below also relies on this when it
    // reads the first two points.
    if (round.size() < 3) {
        return;
    }
    SceneObject& root = scene.Add("FishingRound", round.front());
    auto& spline = root.Add<BezierSpline>();
    spline.bezierPrefab = LegTemplate();
    // The root already stands at point 0, so the legs lead to the points after it and the modulo
    // brings the last one home: four points give 1, 2, 3, 0.
    for (std::size_t index = 1; index <= round.size(); ++index) {
        spline.AddCurve(round[index % round.size()]);
    }
    spline.CloseLoop();

    std::vector<Ref<BezierRoutePart>> parts;
    for (const Ref<BezierCubicCurve>& curve : spline.BezierCurves()) {
        auto& part = *curve->Get<BezierRoutePart>();
        const float chord = Distance(curve->startPoint->Position(), curve->endPoint->Position());
        // A chord of 40 gives 13 points, while one of 12 would give 4 and is raised to 8. The
        // count has to be set before the points are taken.
        part.numberOfPoints = std::max(static_cast<int>(chord / SampleSpacing), 8);
        part.SetPointsInArray();
        if (!parts.empty()) {
            parts.back()->nextRouteParts = {part};
        }
        parts.emplace_back(part);
    }
    // Links the last leg to the first, which the loop cannot do, so that the chain has no end.
    parts.back()->nextRouteParts = {parts.front()};

    SceneObject& boat = scene.Add("SailingFishingBoat", round.front());
    AddModel(boat, "Model", FishingBoatUnderSail(hull, sail));
    boat.Add<RigidBody>(RigidBody::Kinematic);
    boat.Add<NetworkView>();
    auto& follower = boat.Add<BezierFollower>();
    follower.cartRigidbody = boat.Get<RigidBody>();
    auto& sailor = boat.Add<FishingBoatSailor>();
    sailor.follower = follower;
    sailor.round = parts;
    sailor.speed = SailingSpeed;
    boat.SetRotation(LookRotation(Flat(round[1] - round[0])));
}

} // namespace Halvesk
