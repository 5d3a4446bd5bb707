/*
 * Checks the curve mathematics and the components that travel along curves, from single Bezier
 * formulas up to enemies and arrows on a whole road. Most tests build their curves by hand from
 * point objects, sample them, then move something by distance and compare it with positions worked
 * out on paper. Samples are stored, so a part has to be sampled after its points are placed and
 * before it is queried. The helpers of the fixture supply a bent road, straight sampled parts and
 * an arrow.
 */
#include "coop/escort/PlatformRotaterToCart.h"
#include "enemies/Battlefield.h"
#include "enemies/curves/Bezier.h"
#include "enemies/curves/BezierArrowFollower.h"
#include "enemies/curves/BezierCubicCurve.h"
#include "enemies/curves/BezierFollower.h"
#include "enemies/curves/BezierRoutePart.h"
#include "enemies/curves/BezierRoutePartInfo.h"
#include "enemies/curves/BezierSmoothConnector.h"
#include "enemies/curves/BezierSpline.h"
#include "enemies/curves/MovingDirectionArrowController.h"
#include "enemies/curves/SplineCreator.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/movement/SplineMovement.h"
#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"
#include "platform/physics/RigidBody.h"

namespace Halvesk {
namespace {

class CurvesTest : public Battlefield {
protected:
    /// Two curved legs, from (50, 0, 0) by (70, 0, 20) to (90, 0, 40), and one spline along both.
    static RoutePoint& BentRoad() {
        SceneObject& road = NewObject("Road");
        Ref<RoutePoint> next;
        // The places are listed from the end backwards, so that each point can link to the one
        // built before it. The first pass has no successor and ignores its control point. The
        // second links (70, 0, 20) to (90, 0, 40), and the third leaves the start of the road in
        // next.
        for (const auto& [place, control] :
             {std::pair<Vector3, Vector3>{{90, 0, 40}, {}}, {{70, 0, 20}, {90, 0, 20}}, {{50, 0, 0}, {50, 0, 20}}}) {
            SceneObject& object = road.AddChild("Point", place);
            auto& point = object.Add<RoutePoint>();
            if (next) {
                point.allNextRoutePoints = {next};
                point.ControlPointForBezierCurve = NewObject("Control", control);
                object.Add<Bezier>();
            }
            next = point;
        }
        // Runs once the Bezier components are in place, and has to precede the reading of
        // nextBezierRouteParts below, where at(0) throws if no part was made.
        road.Add<ConvertToNewBezier>().Convert();

        auto& generator = road.Add<SplineFromBezierRouteGenerator>();
        // The generator and the starting point share one SplineCreator, so the spline generated
        // here is the one the start later returns.
        generator.splineCreator = next->splineCreator = road.Add<SplineCreator>();
        generator.bezierRoutePartInfo = next->nextBezierRouteParts.at(0);
        generator.Generate();
        return *next;
    }

    /// A straight part, sampled.
    static BezierRoutePart& Straight(const Vector3& from, const Vector3& to) {
        // Handles at one and two thirds make the cubic run evenly along the line, so equal steps
        // of t cover equal distances. Five samples from 0 to 10 fall at 0, 2.5, 5, 7.5 and 10.
        auto& curve = NewObject("Curve").Add<BezierCubicCurve>();
        curve.startPoint = NewObject("P0", from);
        curve.midpoint1 = NewObject("P1", Lerp(from, to, 1 / 3.0f));
        curve.midpoint2 = NewObject("P2", Lerp(from, to, 2 / 3.0f));
        curve.endPoint = NewObject("P3", to);
        auto& part = curve.Object().Add<BezierRoutePart>();
        part.curve = curve;
        part.numberOfPoints = 5;
        // Samples are taken from the curve with the count set above, so this call comes last.
        part.SetPointsInArray();
        return part;
    }

    /// An arrow that runs at 10 a second along the part.
    static MovingDirectionArrowController& ArrowOn(BezierRoutePart& part) {
        // The follower moves the object itself, while the model is a child, so the model can be
        // hidden without switching the arrow off.
        SceneObject& object = NewObject("Arrow");
        auto& follower = object.Add<BezierArrowFollower>();
        follower.arrowTransform = object;
        follower.actualRoutePart = part;
        auto& arrow = object.Add<MovingDirectionArrowController>();
        arrow.routeFollower = follower;
        arrow.arrowModel = object.AddChild("Model");
        arrow.speed = 10;
        return arrow;
    }
};

TEST_F(CurvesTest, TheLengthOfAQuadraticCurveIsEstimatedFromOneChord) {
    EXPECT_NEAR(Bezier::CalculateBezierCurveLength({}, {10, 0, 0}, {5, 0, 0}, 4), 10, 0.001f);
    // The handle lies 9 units off the line, yet the result equals the straight distance of 3
    // between the ends, so the bend adds nothing here.
    EXPECT_FLOAT_EQ(Bezier::CalculateBezierCurveLength({}, {3, 0, 0}, {0, 9, 0}, 4), 3);
    // The handle is the third argument. At t = 0.5 the weights are 0.25, 0.5 and 0.25, which gives
    // x = 0.5 * 2 + 0.25 * 4 = 2 and y = 0.5 * 4 = 2. At 1.5, t is clamped to the end.
    EXPECT_THAT(Bezier::CalculateQuadraticBezierCurvePoint({}, {4, 0, 0}, {2, 4, 0}, 0.5f), IsNear({2, 2, 0}));
    EXPECT_THAT(Bezier::CalculateQuadraticBezierCurvePoint({}, {4, 0, 0}, {2, 4, 0}, 1.5f), IsNear({4, 0, 0}));
}

TEST_F(CurvesTest, ACubicCurveIsWalkedInWholeStepsAndBeyondItsEnd) {
    auto& curve = NewObject().Add<BezierCubicCurve>();
    curve.startPoint = NewObject("P0", {0, 0, 0});
    curve.midpoint1 = NewObject("P1", {0, 0, 10});
    curve.midpoint2 = NewObject("P2", {0, 0, 20});
    curve.endPoint = NewObject("P3", {0, 0, 30});
    curve.numberOfPoints = 10;
    EXPECT_FLOAT_EQ(curve.GetTFromDistance(0.5f, 0), 0.5f);
    // Ten points mean steps of 0.1 in t, each 3 units long on this curve. A distance of 4 needs
    // two steps, hence 0.7 and not the exact 0.633.
    EXPECT_NEAR(curve.GetTFromDistance(0.5f, 4), 0.7f, 0.001f);
    // Seven steps of 3 units are needed to cover 20. The result of 1.2 is not clamped, so a caller
    // has to expect values above 1.
    EXPECT_NEAR(curve.GetTFromDistance(0.5f, 20), 1.2f, 0.001f);
    EXPECT_THAT(curve.GetDirection(0.3f), IsNear(Axis::Forward));
}

TEST_F(CurvesTest, ARoutePartIsSampledOnceAndLookedUpByDistanceOverTheGroundOrNot) {
    auto& curve = NewObject().Add<BezierCubicCurve>();
    curve.startPoint = NewObject("P0", {0, 0, 0});
    curve.midpoint1 = NewObject("P1", {10, 0, 0});
    curve.midpoint2 = NewObject("P2", {20, 0, 0});
    curve.endPoint = NewObject("P3", {30, 40, 0});
    auto& part = NewObject().Add<BezierRoutePart>();
    part.curve = curve;
    // Two samples are just the two ends, so the part is measured as one chord: 50 for (30, 40),
    // and 30 over the ground, where height is left out.
    part.numberOfPoints = 2;
    part.SetPointsInArray();
    ASSERT_EQ(part.PointsInCurveArray().size(), 2);
    EXPECT_FLOAT_EQ(part.RouteLength(), 50);
    EXPECT_FLOAT_EQ(part.RouteLength2D(), 30);

    // The hint is passed by reference and updated by the lookup. It comes back as 1, the sample
    // that closes the only segment.
    int hint = 0;
    EXPECT_THAT(part.GetPoint(0, hint).position, IsNear({}));
    EXPECT_EQ(hint, 1);
    const BezierPoint middle = part.GetPoint(25, hint);
    EXPECT_THAT(middle.position, IsNear({15, 20, 0}));
    EXPECT_FLOAT_EQ(middle.distanceFromCurveStart, 25);
    // 15 of 30 over the ground is the same halfway point as 25 of 50 along the chord, so height is
    // still interpolated.
    EXPECT_THAT(part.GetPoint2D(15, hint).position, IsNear({15, 20, 0}));
    EXPECT_THAT(part.GetPoint(80, hint).position, IsNear({30, 40, 0})) << "past the end: the last sample";

    // Finer samples follow the bend, which is longer than its chord.
    part.numberOfPoints = 50;
    part.SetPointsInArray();
    EXPECT_GT(part.RouteLength(), 50.5f);
    EXPECT_THAT(part.PointsInCurveArray()[49].position, IsNear({30, 40, 0}));
}

TEST_F(CurvesTest, AnArrowTakesOnlyPartsSwitchedOnAtAJunctionAndHidesAtTheEndOfTheWay) {
    BezierRoutePart& road = Straight({}, {0, 0, 10});
    BezierRoutePart& left = Straight({0, 0, 10}, {-10, 0, 20});
    BezierRoutePart& right = Straight({0, 0, 10}, {10, 0, 20});
    road.nextRouteParts = {left, right};
    right.isActive = false;

    // The junction is passed six times, so a choice that picks the switched-off part only now and
    // then has more chances to show.
    for (int run = 0; run < 6; ++run) {
        MovingDirectionArrowController& arrow = ArrowOn(road);
        int ends = 0;
        // The event is shared by all arrows, including those of earlier runs, so the listener
        // counts only the arrow of this run.
        MovingDirectionArrowController::OnEndReached.Add(
            arrow.routeFollower, [&](MovingDirectionArrowController& at) { ends += &at == &arrow ? 1 : 0; });
        arrow.routeFollower->MoveToStartingPosition();
        EXPECT_THAT(arrow.Object().Position(), IsNear({}));
        // At 10 a second the arrow has gone 15 units: 10 along the road and 5 into the left part,
        // which puts x near -3.5.
        Step(1.5f);
        EXPECT_EQ(arrow.routeFollower->actualRoutePart, Ref<BezierRoutePart>(left)) << "the right is switched off";
        EXPECT_LT(arrow.Object().Position().x, -1);
        EXPECT_THAT(arrow.Object().Forward(), IsNear(Normalized(Vector3{-1, 0, 1}), 0.01f));
        // The way is 10 + 14.14 units long, so after 30 units the arrow is past its end.
        Step(1.5f);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(arrow.Object().IsActiveSelf());
    }
}

TEST_F(CurvesTest, AnArrowFadesBeforeItHidesItselfOrOnlyItsModel) {
    // The road is long enough that the arrow cannot reach its end during the test, which would
    // hide it for another reason than the fade.
    BezierRoutePart& road = Straight({}, {0, 0, 1000});
    MovingDirectionArrowController& arrow = ArrowOn(road);
    arrow.Disappear(false);
    // The fade lasts three seconds, so the checks sit just before and just after that moment. The
    // argument false hides the model alone, and true hides the whole object.
    Step(2.9f);
    EXPECT_TRUE(arrow.arrowModel->IsActiveSelf());
    Step(0.2f);
    EXPECT_FALSE(arrow.arrowModel->IsActiveSelf());
    EXPECT_TRUE(arrow.Object().IsActiveSelf());

    arrow.Appear(false);
    EXPECT_TRUE(arrow.arrowModel->IsActiveSelf());
    arrow.Disappear(true);
    Step(1);
    // A second call restarts the fade: 3.5 seconds after the first call the arrow is still there,
    // and it goes 4 seconds after it, between the next two checks.
    arrow.Disappear(true);
    Step(2.5f);
    EXPECT_TRUE(arrow.Object().IsActiveSelf()) << "the second fade began a second later";
    Step(0.6f);
    EXPECT_FALSE(arrow.Object().IsActiveSelf());
    EXPECT_FALSE(arrow.arrowModel->IsActiveSelf());

    // Shown again while it fades, it stays.
    arrow.Appear(true);
    arrow.Disappear(true);
    Step(1);
    arrow.Appear(false);
    // Four seconds have now passed since the fade began, so a fade that Appear had left running
    // would have ended.
    Step(3);
    EXPECT_TRUE(arrow.Object().IsActiveSelf());
    EXPECT_TRUE(arrow.arrowModel->IsActiveSelf());
}

TEST_F(CurvesTest, ABodyFollowsItsChainOverTheGroundTurnsAtTheJunctionAndStopsAtTheEnd) {
    // Ten along Z, then ten along X while climbing five, which the body does not.
    BezierRoutePart& first = Straight({}, {0, 0, 10});
    BezierRoutePart& second = Straight({0, 0, 10}, {10, 5, 10});
    // Height and tilt are set to odd values on purpose: the follower must keep the height of 7 and
    // the tilt of 5 and 3 degrees, and replace only the ground position and the heading.
    SceneObject& body = NewObject("Body", {3, 7, -4});
    body.SetRotation(Euler(5, 40, 3));
    auto& follower = body.Add<BezierFollower>();
    follower.cartRigidbody = body.Add<RigidBody>(RigidBody::Kinematic);
    int finished = 0;
    follower.OnRouteFinished.Add(&follower, [&] { ++finished; });
    follower.SelectRoute({first, second});
    const auto tilt = [&] { return Vector2{EulerAngles(body.Rotation()).x, EulerAngles(body.Rotation()).z}; };

    EXPECT_THAT(body.Position(), IsNear({0, 7, 0}));
    // The argument is the distance travelled since the last call, not the place on the route, so
    // the calls add up: 4, then 9.5, then 12.5.
    follower.UpdatePositonByDistance(4);
    EXPECT_THAT(body.Position(), IsNear({0, 7, 4}));
    EXPECT_NEAR(EulerAngles(body.Rotation()).y, 0, 0.01f);
    EXPECT_NEAR(tilt().x, 5, 0.01f);
    EXPECT_NEAR(tilt().y, 3, 0.01f);

    // Within the last samples of the first it already turns towards the second.
    follower.UpdatePositonByDistance(5.5f);
    EXPECT_GT(EulerAngles(body.Rotation()).y, 60);
    follower.UpdatePositonByDistance(3);
    EXPECT_EQ(follower.actualRoutePartIndex, 1);
    EXPECT_FALSE(follower.IsNextRoute());
    // Of the 12.5 units, 10 belong to the first part and 2.5 to the second. They are measured over
    // the ground, where the second part is 10 long; along its slope it would be 11.18.
    EXPECT_THAT(body.Position(), IsNear({2.5f, 7, 10}));
    EXPECT_NEAR(EulerAngles(body.Rotation()).y, 90, 0.01f);
    EXPECT_FLOAT_EQ(follower.DistanceFromStart(), 12.5f);

    // 12.5 + 10 goes past the 20 units of the whole chain.
    follower.UpdatePositonByDistance(10);
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(body.Position(), IsNear({2.5f, 7, 10})) << "not moved by the step that ends the chain";
}

TEST_F(CurvesTest, CurvesMadeOneAfterAnotherJoinWithoutAKink) {
    BezierCurvePoint& end = NewObject("End", {10, 0, 0}).Add<BezierCurvePoint>();
    end.point = end.Object();
    end.constraint = NewObject("Handle", {7, 0, 4});
    BezierCurvePoint& start = NewObject("Start", {-3, 2, 0}).Add<BezierCurvePoint>();
    start.point = start.Object();
    start.constraint = NewObject("Handle", {5, 5, 5});
    // Sets how far the start's handle lies from its point after joining.
    start.constraintWeight = 10;
    BezierSmoothConnector::ConnectPointsSmoothly(start, end);
    EXPECT_THAT(start.point->Position(), IsNear({10, 0, 0}));
    // The end's handle lies (-3, 0, 4) from its point, at a length of 5. The start's handle goes
    // the opposite way, scaled to its weight of 10: (6, 0, -8) from (10, 0, 0).
    EXPECT_THAT(start.constraint->Position(), IsNear({16, 0, -8}));

    auto& spline = NewObject("Spline", {0, 0, 0}).Add<BezierSpline>();
    spline.bezierPrefab = Template("Leg", [](SceneObject& root) {
        auto& curve = root.Add<BezierCubicCurve>();
        curve.startPoint = root.AddChild("Start");
        curve.midpoint1 = root.AddChild("Handle1");
        curve.midpoint2 = root.AddChild("Handle2");
        curve.endPoint = root.AddChild("End");
        for (const auto& [point, handle] :
             {std::pair{curve.startPoint, curve.midpoint1}, std::pair{curve.endPoint, curve.midpoint2}}) {
            // Both ends of a leg carry a curve point with its own handle, which is what the
            // connector needs to line up neighbouring legs.
            auto& end = point->Add<BezierCurvePoint>();
            end.point = point;
            end.constraint = handle;
        }
        root.Add<BezierSmoothConnector>();
    });
    for (const Vector3& corner : {Vector3{30, 0, 0}, Vector3{30, 0, 30}, Vector3{0, 0, 0}}) {
        spline.AddCurve(corner);
    }
    // The third corner already returns to the spline's origin, so closing adds no fourth curve and
    // only has to smooth the joint between the last and the first.
    spline.CloseLoop();
    const std::vector<Ref<BezierCubicCurve>>& curves = spline.BezierCurves();
    ASSERT_EQ(curves.size(), 3);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const BezierCubicCurve& before = *curves[i];
        // The index wraps, so the last curve is compared with the first and the closing joint is
        // checked as well.
        const BezierCubicCurve& after = *curves[(i + 1) % curves.size()];
        EXPECT_THAT(after.startPoint->Position(), IsNear(before.endPoint->Position())) << i;
        EXPECT_THAT(after.GetDirection(0), IsNear(before.GetDirection(0.999f), 0.01f)) << i;
    }
}

TEST_F(CurvesTest, APlatformTurnsAboutTheVerticalToTheNearestPointOfTheRoad) {
    auto& platform = NewObject("Platform", {0, 5, -10}).Add<PlatformRotaterToCart>();
    platform.SetRotationOfTeleport({{.position = {50, 0, 0}}, {.position = {10, -3, 0}}, {.position = {-60, 0, 0}}});
    ASSERT_TRUE(platform.closestPoint);
    EXPECT_THAT(platform.closestPoint->position, IsNear({10, -3, 0}));
    // The point lies (10, -8, 10) from the platform. The vertical part is dropped before turning,
    // so the platform stays level.
    EXPECT_THAT(platform.Object().Forward(), IsNear(Normalized(Vector3{10, 0, 10})));
}

TEST_F(CurvesTest, ASplineIsSampledEvenlyAndClampsOrWrapsDistances) {
    Spline spline({}, 1, 0.1f);
    spline.AddSegment({10, 0, 10});
    // Has to follow AddSegment, or the samples read below would lack the new segment.
    spline.UpdateEvenlySpacedPoints();
    const std::vector<Vector3>& samples = spline.PointsOnSpline();
    for (std::size_t i = 1; i < samples.size(); ++i) {
        ASSERT_NEAR(Distance(samples[i - 1], samples[i]), 0.1f, 0.005f) << i;
    }
    // A negative distance gives the first sample, the start of the spline at z = -3.
    EXPECT_THAT(spline.GetPointAtDistance(-5), IsNear({0, 0, -3}));
    // The tolerance of one spacing allows for a last sample that falls short of the very end.
    EXPECT_THAT(spline.GetPointAtDistance(1000), IsNear({10, 0, 10}, 0.1f));

    spline.isLooped = true;
    EXPECT_THAT(spline.GetPointAtDistance(spline.Length() + 2), IsNear(spline.GetPointAtDistance(2)));
}

TEST_F(CurvesTest, MovingASplinesPointKeepsItSmooth) {
    Spline spline({}, 1, 0.1f);
    spline.AddSegment({10, 0, 10});
    // Read before the move: the opposite handle turns with the dragged one but keeps this length
    // of its own.
    const float reach = Distance(spline[3], spline[4]);
    spline.MovePoint(2, spline[3] + Axis::Left * 7, true);
    EXPECT_THAT(spline[4], IsNear(spline[3] + Axis::Right * reach));

    // Point 3 is the anchor between handles 2 and 4, and moving it carries both along with their
    // offsets, -7 and reach in x.
    spline.MovePoint(3, {0, 5, 3}, true);
    EXPECT_THAT(spline[2], IsNear({-7, 5, 3}));
    EXPECT_THAT(spline[4], IsNear({reach, 5, 3}));
}

TEST_F(CurvesTest, BothSplineMoversFollowABentRoadAtTheirSpeed) {
    RoutePoint& start = BentRoad();
    const Spline& spline = *start.Spline();
    EXPECT_THAT(spline.PointsOnSpline().back(), IsNear({90, 0, 40}, 0.1f));

    SceneObject& onRails = SendEnemy(EnemyPoolType::Orc2Hit, &start);
    EXPECT_EQ(onRails.Get<RouteController>()->BezierRoutePartInfo(), start.nextBezierRouteParts[0]);
    onRails.Get<EnemyMovementController>()->SetMovementProcessor(onRails.Add<SplineSimpleMovementProcessor>());

    SceneObject& steered = SendEnemy(EnemyPoolType::Orc2Hit, &start);
    auto& follower = steered.Add<SplineFollowerMovementProcessor>();
    // The steered enemy heads for a point 3 units ahead on the spline and so cuts the bends a
    // little, which is why it is allowed 1 unit of error below and the one on rails only 0.1.
    follower.distanceToFollowedPoint = 3;
    steered.Get<EnemyMovementController>()->SetMovementProcessor(follower);

    Step(5);
    const Vector3 expected = spline.GetPointAtDistance(5 * onRails.Get<EnemyMovementController>()->Speed());
    EXPECT_THAT(onRails.Position(), IsNear(expected, 0.1f));
    EXPECT_THAT(steered.Position(), IsNear(expected, 1));
}

TEST_F(CurvesTest, APlatformLooksForTheRoadInEveryPartOfTheSceneHiddenOrNotWithFreshSamples) {
    const auto straightRoad = [](float x) -> BezierRoutePart& {
        auto& curve = NewObject("Curve").Add<BezierCubicCurve>();
        curve.startPoint = NewObject("P0", {x, 0, 0});
        curve.midpoint1 = NewObject("P1", {x, 0, 30});
        curve.midpoint2 = NewObject("P2", {x, 0, 60});
        curve.endPoint = NewObject("P3", {x, 0, 90});
        auto& part = NewObject("Road").Add<BezierRoutePart>();
        part.curve = curve;
        part.numberOfPoints = 10;
        part.SetPointsInArray();
        return part;
    };
    straightRoad(40);
    BezierRoutePart& hidden = straightRoad(-500);
    hidden.Object().SetActive(false);
    // Moved since its samples were taken: only a fresh sampling finds it beside the platform.
    for (const Ref<SceneObject>& point :
         {hidden.curve->startPoint, hidden.curve->midpoint1, hidden.curve->midpoint2, hidden.curve->endPoint}) {
        // Shifts the hidden road from x = -500 to -20, nearer to the platform than the visible one
        // at 40. With its old samples it would lose to that road.
        point->SetPosition(point->Position() + Vector3{480, 0, 0});
    }

    auto& platform = NewObject("Platform", {0, 5, 50}).Add<PlatformRotaterToCart>();
    platform.SetRotationOfTeleport();
    ASSERT_TRUE(platform.closestPoint);
    // Ten samples over 90 units lie 10 apart, so one falls exactly at z = 50, level with the
    // platform.
    EXPECT_THAT(platform.closestPoint->position, IsNear({-20, 0, 50}));
    EXPECT_THAT(platform.Object().Forward(), IsNear(Axis::Left));
}

} // namespace
} // namespace Halvesk
