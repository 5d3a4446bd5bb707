// The parts that enemies share but no humanoid uses, each on a stand-in for its boat, flyer or wolf.

#include "archery/hits/HealthStateController.h"
#include "enemies/Battlefield.h"
#include "enemies/axes/AxeController.h"
#include "enemies/axes/AxeSnapper.h"
#include "enemies/freezing/FrozenEnemyBreakController.h"
#include "enemies/freezing/FrozenEnemyCollisions.h"
#include "enemies/lifecycle/FallController.h"
#include "enemies/lifecycle/OnDiedParenter.h"
#include "enemies/movement/DirectMovement.h"
#include "enemies/movement/EnemyMovementController.h"
#include "foundation/layers/TagType.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "player/rig/PlayerCameraController.h"

namespace Halvesk {
namespace {

using SharedPartsTest = Battlefield;

std::string Where(const Vector3& point) {
    return testing::PrintToString(point);
}

// Both orcs are tied to the same carrier, and both die before it goes. What tells them apart is
// whether they walked through the gangway's trigger first.
TEST_F(SharedPartsTest, OnlyThoseWhoDieAboardGoBackToThePoolWithTheirCarrier) {
    SceneObject& carrier = SendEnemy(EnemyPoolType::OrcGnur);
    SceneObject& aboard = SendEnemy(EnemyPoolType::Orc2Hit);
    SceneObject& ashore = SendEnemy(EnemyPoolType::Orc2Hit);
    for (const SceneObject* crew : {&aboard, &ashore}) {
        crew->Get<OnDiedParenter>()->Init(carrier);
    }
    // Must come before the three seconds of walking, so that this orc does not reach the trigger
    // at z 8 and keeps his tie to the carrier.
    aboard.Get<EnemyMovementController>()->GroundEnemy();
    SceneObject& gangway = NewObject("Gangway", {0, 2, 8});
    gangway.Add<Collider>(BoxShape{{10, 4, 1}}).SetTrigger();
    gangway.Add<TargetParentRemover>();
    Step(3);

    Hit(aboard, KillType::Arrow, 100);
    Hit(ashore, KillType::Arrow, 100);
    // The carrier goes last, because the rule concerns those who are already dead when it leaves.
    Network::Destroy(carrier);
    Settle();
    EXPECT_FALSE(aboard.IsActive());
    EXPECT_TRUE(ashore.IsActive());
}

TEST_F(SharedPartsTest, AFlyerStartsToFallWithItsLastHealth) {
    // The smallest faller that can be made: it only notes that it was told to start or stop, so
    // the test sees when the base class gives the word.
    struct Plummet : FallController {
        void StartFalling() override { IsFalling = true; }
        void StopFalling() override { IsFalling = false; }
    };
    SceneObject& enemy = SendEnemy(EnemyPoolType::Orc2Hit);
    const Plummet& fall = *Spawn([&](SceneObject& wings) {
                               wings.Add<Plummet>().healthStateController = enemy.Get<HealthStateController>();
                           }).Get<Plummet>();
    // Leaves exactly 1 point of health, and the next hit takes exactly that 1. The fall must
    // therefore begin at zero, neither at a mere wound nor only below zero.
    Hit(enemy, KillType::Arrow, Health(enemy) - 1);
    EXPECT_FALSE(fall.IsFalling);
    Hit(enemy, KillType::Arrow, 1);
    EXPECT_TRUE(fall.IsFalling);
}

TEST_F(SharedPartsTest, IceThatFallsBreaksOnTheGround) {
    SceneObject& enemy = SendEnemy(EnemyPoolType::Orc2Hit);
    const Ref<FrozenEnemyBreakController> breaker = enemy.Get<FrozenEnemyBreakController>();
    // Freezes without wounding, as the damage is 0, so the later break comes from the fall.
    Hit(enemy, KillType::Freeze, 0);
    // The ball's underside starts 4 units up. With ordinary gravity and the ground at height 0 it
    // lands after about 0.9 seconds, so it is still in the air at 0.5 and down by 1.5.
    SceneObject& ice = NewObject("Ice", {30, 5, 0});
    ice.Add<Collider>(SphereShape{1});
    ice.Add<RigidBody>();
    ice.Add<FreezeColliderController>().frozenEnemyBreakController = breaker;
    Step(0.5f);
    EXPECT_FALSE(breaker->IsBroken());
    Step(1);
    EXPECT_TRUE(breaker->IsBroken());
}

TEST_F(SharedPartsTest, AWolfRunsAlongTheSlopeAndLevelFromSideToSideWhereverTheMapLies) {
    SceneObject& wolf = SendEnemy(EnemyPoolType::Wolf);
    // The kind of movement is told by the type of its processor, as the cast gives null for any
    // other type.
    EXPECT_TRUE(dynamic_cast<FastGroundMovement*>(wolf.Get<EnemyMovementController>()->movementProcessor.Get()));
    SceneObject& orc = SendEnemy(EnemyPoolType::Orc2Hit);
    EXPECT_FALSE(dynamic_cast<FastGroundMovement*>(orc.Get<EnemyMovementController>()->movementProcessor.Get()));

    SceneObject& runner = NewObject("Runner");
    auto& movement = runner.Add<FastGroundMovement>();
    const struct {
        Vector3 from;
        Vector3 to;
    } runs[] = {
        {{10, 0, 0}, {10, 0, 10}},          // Straight ahead, beside the origin.
        {{0.5f, 0, 0}, {-0.5f, 0, 3}},      // Across it.
        {{-300, 40, 120}, {-290, 45, 140}}, // Up a slope, far from it.
        {{60, 8, -20}, {40, 0, -25}},       // Down one, turned about.
    };
    // Starting points away from the origin catch a heading taken from the target alone. In the
    // second run the way is (-1, 0, 3), while the target is (-0.5, 0, 3).
    for (const auto& [from, to] : runs) {
        // A quarter turn at the start, which matches none of the runs, so the heading checked
        // below has to be calculated.
        runner.SetPose({from, Euler(0, 90, 0)});
        const Quaternion turned = movement.CalculateRotation(runner, {to, 1, nullptr, 0});
        EXPECT_THAT(turned * Axis::Forward, IsNear(Normalized(to - from), 1e-3f)) << Where(from);
        // The right-hand axis stays level when there is no roll, however steep the slope.
        EXPECT_NEAR((turned * Axis::Right).y, 0, 1e-3f) << Where(from) << " rolls";
    }
    // Here the way to the target has no length and so no direction, and the old heading of 40
    // degrees must stand.
    runner.SetPose({{3, 0, 3}, Euler(0, 40, 0)});
    EXPECT_THAT(EulerAngles(movement.CalculateRotation(runner, {{3, 0, 3}, 1, nullptr, 0})), IsNear({0, 40, 0}, 0.01f))
        << "at its target it keeps its heading";
}

TEST_F(SharedPartsTest, AnAxeSticksInATargetWithItsHandleOutwardsFromWhicheverWayItCame) {
    NewObject("Eye").Add<PlayerCameraController>().SetEnabled(false);
    SceneObject& target = NewObject("Target", {30, 5, 0});
    target.SetRotation(Euler(0, 30, 0));
    auto& snapper = target.Add<AxeSnapper>();
    auto& board = target.AddChild("Board").Add<Collider>(BoxShape{{2, 2, 0.2f}});
    snapper.realCollider = board;
    // The trigger reaches 3 units to either side, far beyond the board's own faces at 0.1, so the
    // snapper can learn of a handle before the axe is at the board. The admission filter keeps
    // other colliders from counting.
    target.Add<Collider>(BoxShape{{4, 4, 6}}).SetTrigger().SetAdmission(&AxeSnapper::AdmitsOnlyAxeHandles);

    // Square to the board, and askew from either side; the board is turned away from the world's axes.
    const Vector3 face = target.TransformPoint(Axis::Back * 0.1f);
    const Vector3 behind = target.TransformPoint(Axis::Forward * 0.1f);
    for (const auto& [from, at] : {std::pair{target.TransformPoint(Axis::Back * 12), face},
                                   std::pair{target.TransformPoint({-6, 0.5f, -10}), face},
                                   std::pair{target.TransformPoint({5, -0.5f, 10}), behind}}) {
        SCOPED_TRACE(testing::Message() << from.x << " " << from.z);
        const Vector3 flight = Normalized(at - from);
        SceneObject& axe = *Network::InstantiateRoomObject("OrcAxe", from);
        axe.Get<AxeController>()->SetThrowDirection(flight);
        // Long enough for a flight of 11 to 12 units and for the axe to come to rest in the board.
        Step(1.5f);
        const SceneObject& handle = *axe.FindChild("Handle");
        // The point of the blade that should touch the board, given in the axe's own frame and
        // turned with it.
        const Vector3 edge = axe.Position() + axe.Rotation() * Vector3{0, 0.4f, 0.62f};
        const Vector3 handleEnd = handle.Position() + handle.Rotation() * Axis::Down * 0.5f;
        // Measured from the nearer face, in the target's frame, so the target's turn of 30 degrees
        // drops out. A point on a face gives 0, one at local z -0.6 gives 0.5, and one in the
        // middle of the board -0.1.
        const auto outOfBoard = [&](const Vector3& point) {
            const Vector3 local = target.InverseTransformPoint(point);
            return std::abs(local.z) - 0.1f;
        };
        EXPECT_NEAR(outOfBoard(edge), 0, 0.05f) << "its edge in the face that it met";
        EXPECT_GT(outOfBoard(handleEnd), 0.5f) << "the handle standing out";
        EXPECT_GT(Dot(handleEnd - edge, -flight), 0.5f) << "towards the thrower";
        EXPECT_LT(handleEnd.y, edge.y) << "and down";
        // The axe must keep the heading of its flight to within 7.6 degrees. DeltaAngle wraps
        // around, so 359 and 1 count as 2 apart.
        EXPECT_NEAR(DeltaAngle(axe.EulerAngles().y, Degrees(std::atan2(flight.x, flight.z))), 0, 7.6f);
        const Vector3 stuck = axe.Position();
        Step(1);
        EXPECT_THAT(axe.Position(), IsNear(stuck, 1e-4f)) << "It stays";
        // Removed before the next throw, or its handle would stand in the way of the axes that
        // follow.
        Network::Destroy(axe);
        Step(0.1f);
    }
}

} // namespace
} // namespace Halvesk
