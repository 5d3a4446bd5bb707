/*
 * Checks that arrows shot by a friend in another process behave alike on both sides. She shoots
 * through LetHerShoot, and the tests look at the copies of her arrows in this process. Some of
 * these copies are then placed and launched again here, to bring about encounters that would be
 * hard to aim for.
 */
#include "archery/SharedRange.h"
#include "archery/arrow/ArrowFlyController.h"
#include "archery/arrow/ArrowPlayerHitController.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"

#include <gmock/gmock.h>

namespace Halvesk {
namespace {

using ShootingTogetherTest = SharedRange;

TEST_F(ShootingTogetherTest, HerArrowsLandInTheSamePlacesHereAndWoundOnce) {
    Meet(AbilityType::FireArrowRain);
    LetHerShoot(Spot);
    LetHerShoot({-20, 0, 36}, "Top");
    // One plain arrow from the first shot and five from the spell.
    ExpectTheSameArrowsHereAndThere(6);

    const SceneObject& orc = PutUpSharedOrc(Spot);
    LetHerShoot(Spot + Belly);
    // One body shot takes 25 from 1000. Had both sides dealt the wound, 950 would be left.
    EXPECT_EQ(HealthOf(orc), 975);
    EXPECT_TRUE(arrows.back()->IsWithin(orc));

    // Here, her head is nobody's own body, yet it must let her arrow pass as it does over there.
    ArrowFlyController& flight = *arrows.front()->Get<ArrowFlyController>();
    flight.Object().SetPose(
        {PlayersManager::Instance()->otherPlayers.at(0)->HeadTransform()->Position() + Axis::Right * 3,
         Euler(0, 180, 0)});
    // Clears what the first flight left behind, which would otherwise end the wait below at once.
    // From 3 units away at a speed of 60, the arrow needs 0.05 of the 0.1 seconds allowed.
    flight.LastCollision.reset();
    flight.ShootArrow(Axis::Left * 60);
    ASSERT_TRUE(StepUntil([&] { return flight.LastCollision.has_value(); }, 0.1f));
    EXPECT_TRUE(flight.IsFlying);
    EXPECT_FALSE(flight.Object().Parent());
}

TEST_F(ShootingTogetherTest, HerArrowSticksInATeamMateOrIfDeadlyIsReportedOnTheVictimsSide) {
    Meet();
    int reports = 0;
    ArrowPlayerHitController::OnArrowHitPlayer.Add(&Archer(),
                                                   [&](Ref<PlayerController> victim, Ref<PlayerController> shooter) {
                                                       // Counts only reports in which this player is the
                                                       // victim and someone else the shooter.
                                                       reports += victim->IsMine() && !shooter->IsMine();
                                                   });
    const Vector3 chest = Archer().HeadTransform()->Position() + Axis::Down * 0.7f;
    LetHerShoot(chest);
    SceneObject& arrow = *arrows.back();
    EXPECT_TRUE(arrow.IsWithin(Archer().Object()));
    EXPECT_EQ(reports, 0);

    ArrowPlayerHitController& hit = *arrow.Get<ArrowPlayerHitController>();
    // The component is off while its flag changes, so that it starts anew with the deadly setting.
    hit.SetEnabled(false);
    hit.shouldKillPlayer = true;
    hit.SetEnabled(true);
    const auto strikeAgain = [&] {
        // At 60 units a second the 2.5 units take about 0.04 seconds, well within the step.
        arrow.SetPose({chest + Axis::Left * 2.5f, {}});
        arrow.Get<ArrowFlyController>()->ShootArrow(Axis::Right * 60);
        Step(0.1f);
    };
    strikeAgain();
    EXPECT_EQ(reports, 1);
    // The deadly arrow does not stay in the body but is put far below the world.
    EXPECT_LT(arrow.Position().y, -900);

    PlayersManager::Instance()->RemovePlayer(PlayersManager::Instance()->otherPlayers.at(0));
    strikeAgain();
    EXPECT_EQ(reports, 1) << "a shooter who has left kills nobody";
}

} // namespace
} // namespace Halvesk
