/*
 * Follows a sorcerer's ball in a real match from the hand to the burst, and checks whom it kills,
 * what it passes and when it is removed. There are two balls: a child of the sorcerer that swells
 * during the cast, and a separate networked object that flies. Counting SimpleThrowingController
 * objects therefore tells whether one has been thrown or is gone. Each test starts the match and
 * clears the field first, then either places a sorcerer and wounds him or creates a flying ball
 * directly.
 */
#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "content/templates/enemies/SorceryTemplate.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/sorcery/GrowingBall.h"
#include "enemies/sorcery/MasterClientTriggerDetector.h"
#include "enemies/sorcery/SimpleThrowingController.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "progression/bonuses/ItemBonusController.h"
#include "support/Field.h"
#include "support/GameTest.h"
#include "ui/localization/LocalizedStringsQF.h"

namespace Halvesk {
namespace {

using enum EnemyPoolType;

/// A real match whose first wave is held back, so that the test sends the sorcerers.
class SorcerersTest : public GameTest {
protected:
    static PlayerControllerCore& Player() { return *PlayersManager::Instance()->GetPlayerControllerByActorNumber(1); }

    /// Down the middle road, about that far from the gate, standing still.
    static SceneObject& Place(float fromGate) {
        SceneObject& sorcerer = SendDownTheMiddle(SkeletonSorcerer_Regular, fromGate);
        sorcerer.Get<EnemyMovementController>()->SetCanMove(false);
        return sorcerer;
    }

    // The ball in the hand bears the same name as the one that flies, so it is looked for among
    // the sorcerer's children and not in the whole scene.
    static SceneObject& HandBall(const SceneObject& sorcerer) {
        return *sorcerer.FindChild(SorcererBallTemplate().Name());
    }

    /// A ball that the master sees touch a wall that far above the top of the player.
    void BurstAbovePlayer(float gap) {
        Bounds top;
        for (const Ref<Collider>& part : Player().Object().GetAllInChildren<Collider>()) {
            // Keeps the collider with the highest top on the player's layer. The bounds start out
            // empty, so the first collider is taken whatever its height.
            if (part->Object().Layer() == static_cast<int>(LayerType::player) &&
                (top.IsEmpty() || part->WorldBounds().max.y > top.max.y)) {
                top = part->WorldBounds();
            }
        }
        const Vector3 at{top.Center().x, top.max.y + gap, top.Center().z};
        // The wall stands 20 units above the ball, which keeps the two from meeting in flight. The
        // touch is reported by hand below, so the burst happens at the chosen gap.
        SceneObject& wall = Scenes::Active().Add("Wall", at + Axis::Up * 20);
        // Without a tag that the ball does not ignore, the reported touch might not count as a
        // hit.
        SetTag(wall, TagType::Wall);
        Collider& stone = wall.Add<Collider>(BoxShape{{1, 1, 1}});
        SceneObject& ball = *Network::InstantiateRoomObject(SorcererBallTemplate().Name(), at);
        ball.Get<SimpleThrowingController>()->SetThrowDirection(Axis::Up);
        ball.Get<MasterClientTriggerDetector>()->TriggerEntered(stone);
        Step(0.3f);
        // Cleared away so that a later call in the same test begins with an open sky.
        wall.Destroy();
    }
};

TEST_F(SorcerersTest, AWoundedSorcererGrowsHisBallAndThrowsItAtTheHeadWhereItBurstsAndKills) {
    StartMatch();
    ClearField();
    SceneObject& sorcerer = Place(45);
    const GrowingBall& growing = *sorcerer.Get<GrowingBall>();
    SceneObject& inHand = HandBall(sorcerer);
    EXPECT_FALSE(inHand.IsActive());

    Shoot(sorcerer.FindChild("Hips")->Position());
    ASSERT_TRUE(StepUntil([&] { return growing.IsGrowing(); }, 4));
    EXPECT_TRUE(inHand.IsActive());
    const float early = inHand.LocalScale().x;
    // Some time must pass between the two readings of the scale, or there would be no growth to
    // see.
    Step(0.2f);
    EXPECT_GT(inHand.LocalScale().x, early) << "It swells";
    // The throw creates a new object, and the ball in the hand must be hidden by then, or two
    // would be seen.
    ASSERT_TRUE(StepUntil([this] { return Find("SimpleThrowingController").size() == 1; }, 2));
    EXPECT_FALSE(inHand.IsActive());

    ASSERT_TRUE(StepUntil([] { return Player().IsPlayerDead(); }, 6));
    EXPECT_TRUE(StepUntil([this] { return Find("SimpleThrowingController").empty(); }, 0.5f)) << "It burst";
    // Place had forbidden him to move, so it is the end of his throw that sets him free.
    EXPECT_TRUE(StepUntil([&] { return sorcerer.Get<EnemyMovementController>()->CanMove(); }, 3)) << "He walks on";
    EXPECT_EQ(Logged("Player died"), 1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SorcerersTest, ASorcererKilledInHisWindUpLetsNothingGo) {
    StartMatch();
    ClearField();
    SceneObject& sorcerer = Place(45);
    const GrowingBall& growing = *sorcerer.Get<GrowingBall>();
    Shoot(sorcerer.FindChild("Hips")->Position());
    ASSERT_TRUE(StepUntil([&] { return growing.IsGrowing(); }, 4));
    EXPECT_TRUE(growing.castAudio->IsPlaying());

    // The health is set to zero and the death then reported by hand, so that he dies at a known
    // moment of the cast and not whenever an arrow lands.
    sorcerer.Get<HealthStateController>()->SetCurrentHealthPoints(0);
    sorcerer.Get<EnemyGetKilledController>()->GetKilled({.KillType = KillType::Arrow});
    Step(0.1f);
    EXPECT_FALSE(growing.IsGrowing());
    EXPECT_FALSE(HandBall(sorcerer).IsActive());
    EXPECT_FALSE(growing.castAudio->IsPlaying());
    // In the test above the throw follows within 2 seconds of the cast's beginning, so a ball that
    // had not been called off would be in the air by now.
    Step(2);
    EXPECT_TRUE(Find("SimpleThrowingController").empty());
    EXPECT_FALSE(Player().IsPlayerDead());
}

TEST_F(SorcerersTest, TheBurstKillsWithinThreeMetresUnlessTheEquipmentDodgesIt) {
    StartMatch();
    ClearField();
    // There are two units to the metre: a gap of 6.2 is 3.1 m, just outside the limit of 3, and
    // 5.8 is 2.9 m, just inside it.
    BurstAbovePlayer(6.2f);
    EXPECT_FALSE(Player().IsPlayerDead()) << "3.1 m away";

    ItemBonusController::AddBonus(ItemBonusType::AxeAvoidance, 1, 100, AbilityType::None);
    // The gap is the same as in the last burst, so the bonus alone makes the difference between
    // living and dying. The burst that kills comes last, because the others need a living player.
    BurstAbovePlayer(5.8f);
    EXPECT_FALSE(Player().IsPlayerDead()) << "dodged";
    EXPECT_TRUE(Shows(LocalizedStringsQF::lbAxeDodgedUsingBonus));
    ItemBonusController::ClearAllBonuses();

    BurstAbovePlayer(5.8f);
    EXPECT_TRUE(Player().IsPlayerDead()) << "2.9 m away";
    EXPECT_TRUE(Find("SimpleThrowingController").empty());
}

TEST_F(SorcerersTest, ABallPassesIgnoredTagsOnlyAndOneThatHitsNothingIsRemovedAtTheEndOfItsLife) {
    StartMatch();
    ClearField();
    // High up and later thrown upwards, so that it meets nothing and only its age can end it.
    SceneObject& ball = *Network::InstantiateRoomObject(SorcererBallTemplate().Name(), {0, 300, 0});
    const MasterClientTriggerDetector& detector = *ball.Get<MasterClientTriggerDetector>();
    SceneObject& touched = Scenes::Active().Add("Touched");
    // An empty tag and one that the ball does not know count as hits, so being ignored is the
    // exception.
    for (const auto& [tag, isIgnored] : std::vector<std::pair<std::string, bool>>{{"PlayerColliderDetector", true},
                                                                                  {"CartStoppingTrigger", true},
                                                                                  {"Wall", false},
                                                                                  {"Untagged", false},
                                                                                  {"", false},
                                                                                  {"Gatehouse", false}}) {
        touched.tag = tag;
        EXPECT_EQ(detector.IsIgnored(touched), isIgnored) << tag;
    }

    // The direction has a length of 0.5, yet the ball must still climb 16 units in a second, which
    // shows that only where it points matters.
    ball.Get<SimpleThrowingController>()->SetThrowDirection(Axis::Up * 0.5f);
    const float start = ball.Position().y;
    Step(1);
    EXPECT_NEAR(ball.Position().y - start, 16, 0.5f) << "at its speed, whatever the length of its direction";
    // The ball has flown for 5.8 seconds after this step and for 6.2 after the next, so its life
    // must end between the two.
    Step(4.8f);
    EXPECT_TRUE(ball.IsActive());
    Step(0.4f);
    EXPECT_TRUE(Find("SimpleThrowingController").empty()) << "The master removes it";
}

} // namespace
} // namespace Halvesk
