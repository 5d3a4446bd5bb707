#include "archery/hits/EnemyGetHitController.h"
#include "environment/props/ShowDust.h"
#include "environment/water/ArrowWaterSplashController.h"
#include "environment/water/FallIntoWaterSplashController.h"
#include "environment/water/WheelController.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/scene/Scenes.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportsManager.h"
#include "support/Field.h"
#include "support/GameTest.h"
#include "support/PlayerActs.h"

namespace Halvesk {
namespace {

class WaterTest : public GameTest {
protected:
    /// On ElvenTown, to the platform on the western bank, which looks across the ford at the waterfall's pool and the
    /// mill's wheel.
    void GoToTheWesternBank() {
        StartMatch();
        ShootAtPlatform(*this, Platform(6));
        Step(1.5f);
    }
};

/// Degrees by which the wheel turns about its axle in that time, positive for a turn from +Y towards +X.
float TurnOf(WaterTest& test, const WheelController& wheel, float seconds) {
    const Vector3 before = wheel.Object().TransformDirection(Axis::Up);
    test.Step(seconds);
    const Vector3 after = wheel.Object().TransformDirection(Axis::Up);
    const Vector3 axle = wheel.Object().TransformDirection(Axis::Forward);
    return Dot(Cross(before, after), axle) < 0 ? Degrees(std::acos(std::clamp(Dot(before, after), -1.0f, 1.0f)))
                                               : -Degrees(std::acos(std::clamp(Dot(before, after), -1.0f, 1.0f)));
}

TEST_F(WaterTest, ArrowsAboveAndBelowTheMillsAxleTurnItsWheelOppositeWaysUntilItSettles) {
    GoToTheWesternBank();
    const Ref<WheelController> wheel = Scenes::Find<WheelController>();
    ASSERT_TRUE(wheel);
    const Vector3 axle = wheel->Object().Position();
    const float steady = TurnOf(*this, *wheel, 0.5f);
    EXPECT_GT(steady, 0);

    for (const float side : {1.0f, -1.0f}) {
        const float before = wheel->rotationSpeed;
        // The rim on the side of the wheel that faces the archer, above or below the axle.
        Shoot(axle + Vector3{-1.45f, side * 1.45f, -0.55f});
        ASSERT_TRUE(StepUntil([&] { return std::abs(wheel->rotationSpeed - before) > 20; }, 3)) << side;
        EXPECT_EQ(wheel->rotationSpeed > wheel->steadyStateRotationSpeed, side > 0) << side;
        const float pushed = TurnOf(*this, *wheel, 0.2f);
        EXPECT_EQ(pushed > steady / 2.5f, side > 0) << "turned " << pushed << " for " << side;
        // Back to its steady speed a few seconds later.
        Step(8);
        EXPECT_NEAR(wheel->rotationSpeed, wheel->steadyStateRotationSpeed, 0.5f) << side;
    }
}

TEST_F(WaterTest, AnArrowSplashesWhereItGoesIntoThePool) {
    GoToTheWesternBank();
    const Ref<WheelController> wheel = Scenes::Find<WheelController>();
    const Ref<ArrowWaterSplashController> water = Scenes::Find<ArrowWaterSplashController>();
    ASSERT_TRUE(wheel && water);
    // In the pool, between the wheel and the veil of the waterfall.
    const Vector3 axle = wheel->Object().Position();
    const Vector3 target{axle.x - 5.5f, water->waterCollider->WorldBounds().max.y, axle.z - 1};
    EXPECT_FALSE(Scenes::FindObject("ArrowWaterSplash"));
    Shoot(target);
    ASSERT_TRUE(StepUntil([] { return Scenes::FindObject("ArrowWaterSplash"); }, 3));
    EXPECT_THAT(Scenes::FindObject("ArrowWaterSplash")->Position(), IsNear(target, 1.5f));
}

TEST_F(WaterTest, AnOrcWadesInTheRiverAndSplashesOnceWhenItDiesThere) {
    StartMatch();
    ClearField();
    SceneObject& orc = SendDownTheMiddle(EnemyPoolType::Orc2Hit, 60);
    // Knee-deep in the river, east of the ford.
    orc.SetPosition({30, -2.6f, 58});
    const std::vector<Ref<IsInWaterDetector>> feet = orc.GetAllInChildren<IsInWaterDetector>();
    ASSERT_EQ(feet.size(), 2U);
    ASSERT_TRUE(StepUntil([&] { return Scenes::FindObject("WadingSplash"); }, 3));
    EXPECT_TRUE(feet[0]->IsInWater() || feet[1]->IsInWater());
    EXPECT_FALSE(Scenes::FindObject("SmallWaterSplash")) << "not while it lives";

    ArrowHitInfo hit;
    hit.KillType = KillType::Arrow;
    hit.Damage = 1000;
    hit.Hitter = Network::LocalPlayer();
    orc.Get<EnemyGetHitController>()->GetHit(hit);
    ASSERT_TRUE(StepUntil([] { return Scenes::FindObject("SmallWaterSplash"); }, 3));
    EXPECT_FALSE(Scenes::FindObject("WaterSplash")) << "a river is small water";
    EXPECT_FALSE(orc.GetInChildren<ShowDust>()->Object().GetInChildren<ParticleSystem>()->IsPlaying()) << "no dust";
    // The splash goes back to its pool, and the body lying in the water throws up no other.
    ASSERT_TRUE(StepUntil([] { return !Scenes::FindObject("SmallWaterSplash"); }, 4));
    Step(3);
    EXPECT_FALSE(Scenes::FindObject("SmallWaterSplash"));
}

TEST_F(WaterTest, TrollsAndWolvesFeelForWaterOnlyNearItWadeInTheRiverAndSplashWhereTheyFallDeadInIt) {
    StartMatch();
    for (const EnemyPoolType kind : {EnemyPoolType::Troll, EnemyPoolType::Wolf, EnemyPoolType::Orc2Hit}) {
        ClearField();
        SceneObject& enemy = SendDownTheMiddle(kind, 60);
        const Ref<WaterFeelerSwitch> feelers = enemy.Get<WaterFeelerSwitch>();
        ASSERT_TRUE(feelers) << static_cast<int>(kind);
        const std::vector<Ref<IsInWaterDetector>> feet = enemy.GetAllInChildren<IsInWaterDetector>();
        ASSERT_EQ(feet.size(), 2U);
        // On the road, far from the river, its feet carry no triggers.
        Step(0.5f);
        EXPECT_FALSE(WaterFeelerSwitch::IsNearWater(enemy.Position()));
        EXPECT_FALSE(feelers->AreFeelersOn());
        EXPECT_FALSE(feet[0]->Object().Get<Collider>()->IsEnabled());

        // Knee-deep in the river, east of the ford, it splashes as it goes.
        enemy.SetPosition({30, -2.6f, 58});
        ASSERT_TRUE(StepUntil([&] { return Scenes::FindObject("WadingSplash"); }, 3)) << static_cast<int>(kind);
        EXPECT_TRUE(feelers->AreFeelersOn());

        ArrowHitInfo hit;
        hit.KillType = KillType::Arrow;
        hit.Damage = 1000;
        hit.Hitter = Network::LocalPlayer();
        enemy.Get<EnemyGetHitController>()->GetHit(hit);
        ASSERT_TRUE(StepUntil([] { return Scenes::FindObject("SmallWaterSplash"); }, 4)) << static_cast<int>(kind);
        ASSERT_TRUE(StepUntil([] { return !Scenes::FindObject("SmallWaterSplash"); }, 4));
    }
}

} // namespace
} // namespace Halvesk
