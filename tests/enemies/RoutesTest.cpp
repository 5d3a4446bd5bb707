/*
 * Lays out small graphs of route points, sends orcs along them and checks how points are numbered,
 * how a path is chosen and how speed changes on the way. Each point is given its successors when
 * it is made, so a graph is written from its far end back to its start. An orc sent without a
 * start point takes the battlefield's own road. The flyer's test needs no route and asks the
 * movement component directly for a position and a rotation.
 */
#include "drive/NetworkReport.h"
#include "enemies/Battlefield.h"
#include "enemies/movement/DirectMovement.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/routes/DirectionChanger.h"
#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"

#include <map>

namespace Halvesk {
namespace {

using testing::FloatNear;

class RoutesTest : public Battlefield {
protected:
    static RoutePoint& Point(const Vector3& position, std::vector<Ref<RoutePoint>> successors = {}) {
        auto& point = NewObject("Point", position).Add<RoutePoint>();
        point.allNextRoutePoints = std::move(successors);
        return point;
    }

    SceneObject& SendOrc(RoutePoint* start = nullptr) { return SendEnemy(EnemyPoolType::Orc1HitNoArmor, start); }
};

// As text, 10 sorts before 9 because the character 1 comes before 9, while sorting by number would
// give the opposite order. Removing the earlier point moves the later one down by one.
TEST_F(RoutesTest, PointsAreNumberedByTheTextOfTheirPositionsAndAnewWhenOneGoes) {
    const RoutePoint& nine = Point({9, 0, 0});
    RoutePoint& ten = Point({10, 0, 0});
    EXPECT_EQ(ten.Index() + 1, nine.Index());

    const int before = nine.Index();
    ten.Object().DestroyNow();
    EXPECT_EQ(nine.Index(), before - 1);
}

TEST_F(RoutesTest, ALoadedScenesPointsAreNumberedWhereItPutThemThoughOneMovesBeforeItsFirstFrame) {
    Scenes::Register("Spares", [](Scene& scene) {
        for (const float x : {1.0f, 2.0f, 3.0f}) {
            scene.Add("Spare", {x, 0, 0}).Add<RoutePoint>();
        }
    });
    Ref<RoutePoint> first;
    // The callback moves the point after the scene has placed it but before a frame has run.
    // Numbered by its place in the scene, 1, it keeps index 0 and the point at 3 stays last;
    // numbered by its new place, 9, it would itself be last.
    Scenes::Load("Spares", LoadMode::Single, [&] {
        // As the attack slots do when the cart appears: the spare at 1 goes to the far end.
        first = Scenes::FindObject("Spare")->Get<RoutePoint>();
        first->Object().SetPosition({9, 0, 0});
    });
    StepFrames();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Index(), 0);
    EXPECT_EQ(RoutePoint::AllRoutePoints().back()->Object().Position().x, 3);
}

TEST_F(RoutesTest, AnOrcKeepsToItsSideOfTheRoadAndGoesBackToThePoolAtItsEnd) {
    SceneObject& orc = SendOrc();
    const float speed = orc.Get<EnemyMovementController>()->normalSpeed;
    Step(RoadLength * 0.6f / speed);
    const float side = orc.Position().x;
    EXPECT_THAT(DistanceCovered(orc, 2), FloatNear(2 * speed, 0.1f));
    EXPECT_THAT(orc.Position().x, FloatNear(side, 0.05f));

    // The earlier steps took 0.6 of the road's time plus 2 seconds. With 0.4 less 1 second added,
    // the orc has had the time for the whole road and one second over.
    Step(RoadLength * 0.4f / speed - 1);
    EXPECT_FALSE(orc.IsActive());
    // The same address shows that the pool hands out the very orc that walked before, and he must
    // set off again at full speed.
    EXPECT_EQ(&SendOrc(), &orc);
    EXPECT_THAT(DistanceCovered(orc, 1), FloatNear(speed, 0.1f));
}

TEST_F(RoutesTest, EveryForkIsDrawnAtTheStartWithEqualChances) {
    RoutePoint& fork = Point({50, 0, 10}, {Point({40, 0, 20}), Point({50, 0, 20}), Point({60, 0, 20})});
    RoutePoint& start = Point({50, 0, 0}, {fork});
    std::map<int, int> ends;
    // No time is stepped, so the choice at the fork is read while the orc is still at the start.
    // Of 300 draws each end should get about 100, with a standard deviation near 8, so a margin of
    // 30 leaves room for chance.
    for (int draw = 0; draw < 300; ++draw) {
        SceneObject& orc = SendOrc(&start);
        ++ends[orc.Get<RouteController>()->NextRoutePointsIndexes().at(0)];
        Network::Destroy(orc);
    }
    ASSERT_EQ(ends.size(), 3U);
    for (const auto& [end, count] : ends) {
        EXPECT_NEAR(count, 100, 30);
    }
}

TEST_F(RoutesTest, AThrownSwitchLeadsToASuccessorOfTheAlternatePoint) {
    RoutePoint& detour = Point({80, 0, 10});
    RoutePoint& junction = Point({50, 0, 4}, {Point({50, 0, 30})});
    junction.directionChanger = junction.Object().Add<DirectionChanger>();
    // The alternate point lies behind the start, at z -20. The orc must make for its successor and
    // not for the point itself.
    junction.directionChanger->alternateRoute = Point({70, 0, -20}, {detour});
    junction.directionChanger->ChangeDirection();

    const SceneObject& orc = SendOrc(&Point({50, 0, 0}, {junction}));
    Step(2);
    EXPECT_EQ(orc.Get<RouteController>()->NextRoutePoint(), &detour);
}

TEST_F(RoutesTest, ARouteThatEndsWhereItBeginsIsOnlyEnded) {
    RoutePoint& deadEnd = Point({50, 0, 0});
    // Has to exist before the orc is sent, since the route ends during the sending and its
    // messages would otherwise go unrecorded.
    SentMessages sent;
    const SceneObject& orc = SendOrc(&deadEnd);
    EXPECT_FALSE(orc.IsActive());
    EXPECT_FALSE(orc.Get<RouteController>()->wasPathSet);
    EXPECT_THAT(sent.TakeCalls(), testing::Not(testing::Contains(testing::StartsWith("SetRouteTarget"))));
}

TEST_F(RoutesTest, APointCanChangeTheSpeedOrStopWhoeverPasses) {
    RoutePoint& halt = Point({50, 0, 12}, {Point({50, 0, 40})});
    halt.changeSpeed = halt.changeStateToStaying = true;
    RoutePoint& start = Point({50, 0, 0}, {halt});
    start.changeSpeed = true;
    start.changeSpeedTo = RouteSpeedType::lowSpeed;

    const SceneObject& orc = SendOrc(&start);
    // The orc needs a moment to come down to the low speed that the start point sets, so the
    // distance is measured only afterwards.
    Step(1.1f);
    EXPECT_THAT(DistanceCovered(orc, 1), FloatNear(orc.Get<EnemyMovementController>()->lowSpeed, 0.05f));
    Step(5);
    // The next point is at z 40, so an orc still within 0.6 of z 12 has stopped there and not
    // merely passed.
    EXPECT_THAT(orc.Position(), IsNear(halt.Object().Position(), 0.6f));
}

TEST_F(RoutesTest, AChangeOfSpeedClassIsContinuousEvenWhenSlowed) {
    EnemyMovementController& movement = *SendOrc().Get<EnemyMovementController>();
    movement.normalSpeed = 2;
    movement.highSpeed = 4;
    movement.speedTransitionTime = 2;
    movement.SpeedMultiplier = 0.5f;

    std::vector<float> speeds;
    for (const RouteSpeedType type : {RouteSpeedType::highSpeed, RouteSpeedType::normalSpeed}) {
        movement.SetRouteSpeedType(type);
        // Speed is read before each step, so the samples fall at 0, 1, 2 and 3 seconds. Rising
        // from 2 to 4 over 2 seconds and halved by the multiplier, it gives 1, 1.5 and 2; the way
        // back starts from that 2 and is at 1.5 a second later.
        for (int second = 0; second < 2; ++second) {
            speeds.push_back(movement.Speed());
            Step(1);
        }
    }
    EXPECT_THAT(speeds, testing::Pointwise(FloatNear(0.02f), {1.0f, 1.5f, 2.0f, 1.5f}));

    movement.SpeedMultiplier = 1;
    // One second down to a standstill and one second up again. The extra 0.05 in the second step
    // carries it past the end, where the speed must be exactly normal.
    movement.SlowDownAndSpedUp(1);
    Step(1);
    EXPECT_THAT(movement.Speed(), FloatNear(0, 0.05f));
    Step(1.05f);
    EXPECT_FLOAT_EQ(movement.Speed(), 2);
}

TEST_F(RoutesTest, AFlyerBanksIntoItsTurnAndStaysOnItsOwnLine) {
    SceneObject& flyer = NewObject();
    auto& air = flyer.Add<AirMovement>();
    const Vector3 target{3, 0, 3};
    float distanceOnSpline = 0;
    // The target is 45 degrees to the right, yet the flyer moves 4 units along its own forward
    // axis.
    EXPECT_THAT(air.CalculatePosition(flyer, {target, 10, 4, nullptr, nullptr, nullptr, distanceOnSpline}),
                IsNear({0, 0, 4}));
    // The offset of 3 and 3 gives a heading of 45 degrees, and 315 is a roll of -45, so it leans
    // as far as it turns.
    EXPECT_THAT(EulerAngles(air.CalculateRotation(flyer, {target, 1, nullptr, 0})), IsNear({0, 45, 315}, 0.01f));
}

} // namespace
} // namespace Halvesk
