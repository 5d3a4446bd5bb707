/*
 * Checks the arithmetic of the moving props on bare objects: the points of a parabola, the descent
 * of a prop to the ground and the turning of two rotators. Frames are stepped with known speeds,
 * and the positions or angles are compared with values worked out by hand.
 */
#include "environment/props/Movers.h"
#include "environment/props/ParabolaDrawer.h"
#include "environment/props/StayOnTerrainController.h"
#include "foundation/layers/LayerType.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/LineRenderer.h"
#include "platform/system/Time.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

using MoversTest = SceneTest;

TEST_F(MoversTest, AParabolaOfTheDefaultsHasTwentyOnePointsItsMiddleTenAboveTheMiddleOfItsEnds) {
    SceneObject& arc = NewObject("Arc");
    auto& line = arc.Add<LineRenderer>();
    auto& drawer = arc.Add<ParabolaDrawer>();
    drawer.start = NewObject("From", {-4, 1, 0});
    drawer.end = NewObject("To", {6, 3, 2});
    StepFrames();
    ASSERT_EQ(line.points.size(), 21U);
    EXPECT_THAT(line.points.front(), IsNear({-4, 1, 0}));
    EXPECT_THAT(line.points.back(), IsNear({6, 3, 2}));
    // Point 10 of 0 to 20 is the middle one. The ends average to (1, 2, 1), so it must lie at (1,
    // 12, 1).
    EXPECT_THAT(line.points[10], IsNear(Vector3{1, 2, 1} + Axis::Up * 10));
    EXPECT_THAT(ParabolaDrawer::GetPointQuadraticBezierCurve({}, {0, 4, 0}, {2, 0, 0}, 1.5f), IsNear({2, 0, 0}))
        << "beyond the end is the end";
}

TEST_F(MoversTest, APropEasesOntoTheGroundAtItsSpeedAndOnlyWhileTheGameRunsAtItsPace) {
    // The box is one unit thick and centred at -0.5, so its top is at height 0 and the prop's
    // target is 0 + 0.5.
    SceneObject& ground = NewObject("Ground", {0, -0.5f, 0});
    ground.SetLayer(LayerType::terrain);
    ground.Add<Collider>(BoxShape{{20, 1, 20}});
    SceneObject& prop = NewObject("Prop", {2, 3, 1});
    auto& follower = prop.Add<StayOnTerrainController>();
    follower.heightAboveTerrain = 0.5f;
    follower.speedOfAdjustingHeight = 2;
    follower.raycastOriginOffset = Axis::Up * 0.5f;
    Step(0.1f);
    ASSERT_TRUE(follower.hasBeenHeightInitialized);
    EXPECT_FLOAT_EQ(follower.targetHeight, 0.5f);

    // Neither a stopped game nor one at double pace may move the prop, so the height is compared
    // exactly.
    for (const float scale : {0.0f, 2.0f}) {
        Time::SetScale(scale);
        const float before = prop.Position().y;
        StepFrames(10);
        EXPECT_EQ(prop.Position().y, before) << "at a time scale of " << scale;
    }
    Time::SetScale(1);
    const float before = prop.Position().y;
    Step(0.5f);
    EXPECT_NEAR(before - prop.Position().y, 1, 0.05f) << "two units a second";
    // At two units a second the whole way from 3 to 0.5 takes 1.25 seconds, so this is more than
    // enough to arrive and to show any overshoot.
    Step(2);
    EXPECT_FLOAT_EQ(prop.Position().y, 0.5f) << "and no further";
    EXPECT_FLOAT_EQ(prop.Position().x, 2);
}

TEST_F(MoversTest, TheRotatorsTurnAboutTheUpAxisOnly) {
    SceneObject& vane = NewObject("Vane");
    // The tilt of 10 must vanish, while the heading grows by 2 in each of ten frames, from 30 to
    // 50.
    vane.SetRotation(Euler(10, 30, 0));
    auto& gusts = vane.Add<Rotator>();
    gusts.curve = [](float) { return 1.0f; };
    gusts.speed = 2;
    SceneObject& wheel = NewObject("Wheel");
    wheel.Add<rotateObject>().speed = 45;

    StepFrames(10);
    EXPECT_THAT(vane.EulerAngles(), IsNear({0, 50, 0}, 0.01f)) << "two degrees a frame, held upright";
    // The wheel has already turned during the ten frames above, so only the difference over the
    // next second is measured.
    const float before = wheel.EulerAngles().y;
    Step(1);
    EXPECT_NEAR(DeltaAngle(before, wheel.EulerAngles().y), 45, 1);
    EXPECT_NEAR(wheel.EulerAngles().x, 0, 0.01f);
}

} // namespace
} // namespace Halvesk
