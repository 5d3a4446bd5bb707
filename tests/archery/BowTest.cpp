/*
 * Plays whole matches from launch and checks what the bow and its arrows do in them. BowTest poses
 * the two hands and pulls the trigger step by step, once per build and handedness, to cover
 * nocking, drawing and loosing. ArrowTest begins with the bow already taken and either fires
 * through Shoot or places an arrow and launches it directly. Both read the arrows, hits and
 * launchVelocity that the listeners of ShootingRange fill while the game runs. Game time is
 * stepped by the test, so a check has to come after the step that lets its effect happen.
 */
#include "archery/ShootingRange.h"
#include "archery/arrow/ArrowEnemyHitController.h"
#include "archery/arrow/ArrowFlyController.h"
#include "archery/arrow/ArrowsRemover.h"
#include "archery/arrow/BodyAttacher.h"
#include "archery/bow/ArrowHandController.h"
#include "archery/bow/BowController.h"
#include "archery/bow/BowLimbs.h"
#include "archery/bow/FastShootingBlocker.h"
#include "archery/hits/BodyMarkers.h"
#include "archery/hits/HealthStateController.h"
#include "archery/looks/ArrowFire.h"
#include "content/templates/archery/ArrowTemplates.h"
#include "devtools/TesterMenu.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/ParticleSystem.h"
#include "player/PlayerController.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportsManager.h"
#include "progression/bonuses/ItemBonusController.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>
#include <malloc.h>

namespace Halvesk {
namespace {

using testing::ElementsAre;

// One set of parameters for BowTest. The build and the hand are inputs, while the speed is the
// result expected from them.
struct Archery {
    const char* build;
    bool isLeftHanded;
    /// The speed of a shot with the string drawn half a unit.
    float halfUnitSpeed;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Archery. A left-handed entry of the pc build is shown as pc_left in the test output.
void PrintTo(const Archery& archery, std::ostream* stream) {
    *stream << archery.build << (archery.isLeftHanded ? "_left" : "_right");
}

/// Moves the two controllers themselves, with the bow held out level.
class BowTest : public ShootingRange, public testing::WithParamInterface<Archery> {
protected:
    // The handedness is set before the match is entered and the bow taken, so both begin with the
    // hand under test.
    void SetUp() override {
        Launch({"--build", GetParam().build});
        GoToMainMenu();
        SettingsUtility::SetIsLeftHanded(GetParam().isLeftHanded);
        EnterMatch();
        TakeBow();
    }

    // A left-handed archer draws with the left hand and grips with the right, and the other way
    // round. The tests ask these two methods and never name a hand, which lets one body serve both
    // cases.
    Hand StringHand() const { return GetParam().isLeftHanded ? Hand::Left : Hand::Right; }
    Hand GripHand() const { return GetParam().isLeftHanded ? Hand::Right : Hand::Left; }

    /// That many world units behind the string's rest.
    void HoldHandAt(float draw) {
        // Hand poses are in metres and the bow's measures in world units, hence the division
        // below. The string hand goes straight back from the grip by the brace height plus the
        // draw, so a draw of 0 puts it at the resting string.
        const Vector3 grip{0, 1.6f, 0.9f};
        Body().PoseHand(GripHand(), {grip});
        Body().PoseHand(StringHand(), {grip + Axis::Back * ((BowLimbs::BraceHeight + draw) / UnitsPerMetre)});
        Step(0.4f);
    }

    void PullTrigger(float value) {
        Body().SetControl(StringHand(), Control::Trigger, {value, 0});
        Step(0.2f);
    }

    // The order is the whole gesture: the hand starts away from the string, comes to it to nock,
    // and grasps it with the trigger before it moves back. Letting the trigger go looses the
    // arrow. The hand stays at the given draw afterwards, which a following step may build on.
    void DrawAndLoose(float draw) {
        HoldHandAt(1);
        HoldHandAt(0);
        PullTrigger(1);
        HoldHandAt(draw);
        PullTrigger(0);
    }
};

TEST_P(BowTest, TheHandNocksDrawsAndShootsAsFastAsItHasDrawn) {
    // The offset of the arrow hand is switched off so that the distances below count from the hand
    // itself.
    SettingsUtility::SetIsArrowHandOffseted(false);
    HoldHandAt(1);
    HoldHandAt(0);
    EXPECT_TRUE(Bow().IsArrowAttached());
    HoldHandAt(1);
    EXPECT_FALSE(Bow().IsArrowAttached()) << "the arrow glides back to a hand that leaves";

    // A draw of 0.3 is below what the bow needs to shoot, so the arrow stays and the hand remains
    // on the string.
    DrawAndLoose(0.3f);
    EXPECT_TRUE(arrows.empty());
    EXPECT_TRUE(Bow().IsHandAttached()) << "too weak a draw keeps the string";

    PullTrigger(1);
    // The count is taken after the trigger pull, so the later comparison sees just the pulses
    // caused by drawing from 0.3 to 0.5.
    const int pulses = Body().Pulses(GripHand());
    HoldHandAt(0.5f);
    EXPECT_NEAR(Bow().BowAnimationNormalizedTime(), 0.375f, 0.001f);
    EXPECT_GT(Body().Pulses(GripHand()), pulses);
    PullTrigger(0);
    // An assertion, because without a shot launchVelocity would hold no speed worth comparing.
    ASSERT_EQ(arrows.size(), 1);
    EXPECT_NEAR(Length(launchVelocity), GetParam().halfUnitSpeed, 0.1f);

    // Drawn to 1.5 units, the bow shoots at 170 in both builds. The half-unit speeds are shares of
    // that: 0.375 × 170 = 63.75 on pc and 0.75 × 170 = 127.5 on mobile.
    DrawAndLoose(1.5f);
    ASSERT_EQ(arrows.size(), 2);
    EXPECT_NEAR(Length(launchVelocity), 170, 0.01f);
    EXPECT_FALSE(Bow().IsArrowAttached() || Bow().IsHandAttached());
}

TEST_P(BowTest, ArrowsWoundAndRideOnTheBoneTheyStruck) {
    SceneObject& orc = PutUpOrc(Spot);
    Step(1);
    // The arrow is expected to hang on the object that carries the HeadshotController, though the
    // shot is aimed at its child, the skull.
    const SceneObject& head = orc.GetInChildren<HeadshotController>()->Object();
    Shoot(head.FindChild("Skull")->Position());
    const SceneObject& arrow = AwaitImpact().Object();
    EXPECT_EQ(arrow.Parent(), &head);
    EXPECT_GT(Dot(arrow.Right(), Normalized(launchVelocity)), 0.99f) << "it must strike head first";
    // Becoming a child of the bone must not stretch or shrink the arrow.
    EXPECT_THAT(arrow.Scale(), IsNear(Vector3{1}));

    Step(1.5f);
    Shoot(Spot + Belly);
    AwaitImpact();
    // The head shot takes 125 and the belly shot 25, in the order they struck, which leaves 1000 -
    // 150 = 850 health.
    EXPECT_THAT(Damages(orc), ElementsAre(125, 25));
    EXPECT_EQ(orc.Get<HealthStateController>()->CurrentHealthPoints(), 850);
    EXPECT_TRUE(hits[0].record.IsHeadShot);
    EXPECT_NEAR(hits[1].record.Distance, Distance(Body().Eye(), Spot + Belly), 3);

    // The arrow is a child of the orc at this moment, yet it must outlive it: it is only put out
    // of use, with its body interpolating again. The reference is read after the orc is gone, so
    // destroying the arrow too would break these lines.
    Network::Destroy(orc);
    EXPECT_FALSE(arrow.IsActive());
    EXPECT_TRUE(arrow.Get<RigidBody>()->interpolates);
}

INSTANTIATE_TEST_SUITE_P(Hands, BowTest,
                         testing::Values(Archery{"pc", false, 63.75f}, Archery{"pc", true, 63.75f},
                                         Archery{"mobile", false, 127.5f}, Archery{"mobile", true, 127.5f}));

class ArrowTest : public ShootingRange {
protected:
    void SetUp() override { EnterRange(); }
};

TEST_F(ArrowTest, AHeadWithoutBonesKeepsTheArrowWhereItStruck) {
    SceneObject& orc = PutUpOrc(Spot);
    Step(1);
    ArrowAttachmentPoint& head = *orc.GetInChildren<ArrowAttachmentPoint>();
    // Leaves the attacher with no bone to choose, before the arrow is shot. The arrow must still
    // end up inside the orc, with its BodyAttacher switched off and no error logged.
    head.attachmentPoints.clear();
    Shoot(head.Object().Position());
    const ArrowFlyController& flight = AwaitImpact();
    Step(0.5f);

    EXPECT_THAT(Damages(orc), ElementsAre(125));
    EXPECT_TRUE(flight.Object().IsWithin(orc));
    EXPECT_FALSE(flight.Get<BodyAttacher>()->IsEnabled());
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(ArrowTest, ACriticalHitMultipliesTheDamageOfABodyShot) {
    // The bonus value of 3 turns the 25 of a plain body shot into 75.
    ItemBonusController::AddBonus(ItemBonusType::CriticalHit, 3, 100, AbilityType::None);
    const SceneObject& orc = PutUpOrc(Spot);
    Shoot(Spot + Belly);
    AwaitImpact();

    EXPECT_THAT(Damages(orc), ElementsAre(75));
    EXPECT_TRUE(hits.at(0).record.IsCriticalHit);
}

TEST_F(ArrowTest, AWoundBleedsOnlyWhileTheSettingAllowsIt) {
    const SceneObject& orc = PutUpOrc(Spot);
    // The run without blood comes first, so no effect from an earlier arrow can be counted in it.
    // The setting changes the effect alone: both arrows must still wound.
    for (const bool isBloodEnabled : {false, true}) {
        SettingsUtility::SetIsBloodEnabled(isBloodEnabled);
        Shoot(Spot + Belly);
        AwaitImpact();
        EXPECT_EQ(Find("BloodColorSetter").size(), isBloodEnabled ? 1 : 0);
        Step(1);
    }
    EXPECT_EQ(Damages(orc).size(), 2);
}

TEST_F(ArrowTest, ARoomThatLocksFastShootingWithholdsTheNextArrow) {
    Network::CurrentRoom()->SetProperty("isFastShootingLocked", true);
    FastShootingBlocker& blocker = *Archer().Object().GetInChildren<FastShootingBlocker>();
    // The room's property is set when the match is already running, so the blocker is switched off
    // and on again to take it up.
    blocker.SetEnabled(false);
    blocker.SetEnabled(true);

    Shoot(Spot);
    // The next arrow is still hidden after 0.2 seconds and back after 0.3, so a change to the
    // delay has to stay between these two steps.
    Step(0.2f);
    EXPECT_FALSE(Bow().arrowHandController->arrow->IsActive());
    Step(0.1f);
    EXPECT_TRUE(Bow().arrowHandController->arrow->IsActive());
}

TEST_F(ArrowTest, AnArrowThroughAPlatformsMarkerTakesTheArcherThere) {
    // The arrow is aimed at the centre of the platform's collider. Arriving means two things,
    // checked apart: the archer's record of where he stands, and the place of his rig.
    const TeleportCollider& platform = *TeleportsManager::Instance()->GetTeleportColliderById(4);
    Shoot(platform.teleportCollider->WorldBounds().Center());
    Step(1);

    EXPECT_EQ(Archer().ActualTeleportPlatform(), &platform);
    EXPECT_THAT(Archer().PlayerRig()->Position(), IsNear(platform.playerRigTransform->Position()));
}

TEST_F(ArrowTest, TheArchersOwnHeadLetsAnArrowPassButAnOrcsArrowKills) {
    const Vector3 head = Archer().HeadTransform()->Position();
    const auto shootThroughHead = [&](Ref<SceneObject> arrow) {
        // The arrow starts 3 units to the left and flies at 60, so in 0.06 seconds it covers 3.6
        // units and has just crossed the head when the lambda returns.
        arrow->SetPose({head + Axis::Left * 3, {}});
        arrow->Get<ArrowFlyController>()->ShootArrow(Axis::Right * 60);
        Step(0.06f);
        return arrow->Get<ArrowFlyController>();
    };

    const Ref<ArrowFlyController> own = shootThroughHead(Network::Instantiate(ArrowTemplate().Name()));
    EXPECT_TRUE(own->IsFlying);
    EXPECT_FALSE(own->Object().Parent());
    EXPECT_FALSE(Archer().IsPlayerDead());

    // The archer is the master here, to whom the orcs' arrows belong; still they are not his own.
    const Ref<ArrowFlyController> orcs = shootThroughHead(Network::InstantiateRoomObject(EnemyArrowTemplate().Name()));
    EXPECT_TRUE(Archer().IsPlayerDead());
    Step(0.2f);
    EXPECT_FALSE(orcs->IsFlying) << "it stops in his head";
    EXPECT_THAT(orcs->Object().Position(), IsNear(head, 2)) << "its tip in his head";
}

TEST_F(ArrowTest, PropsCatchArrowsGiveWayAndMarkThem) {
    const auto shootAt = [&](const char* name, const Vector3& offset = {}) -> SceneObject& {
        // The arrow starts 5 units in front of its target, and at a speed of 100 it gets there in
        // about 0.05 seconds. The yaw of 90 degrees turns its tip, which lies along its own right,
        // towards the flight.
        const Vector3 target = Scenes::Find<ShotThroughWindow>()->Object().Root().FindChild(name)->Position() + offset;
        SceneObject& arrow = *Network::Instantiate(ArrowTemplate().Name());
        arrow.SetPose({target + Axis::Forward * 5, Euler(0, 90, 0)});
        arrow.Get<ArrowFlyController>()->ShootArrow(Axis::Back * 100);
        Step(0.5f);
        return arrow;
    };

    EXPECT_TRUE(shootAt("Window").Get<ArrowEnemyHitController>()->hasShotThroughWindow);
    // The root's name shows that the arrow has become part of the scenery it struck and no longer
    // stands alone.
    EXPECT_EQ(shootAt("Shield", Axis::Down * 1.2f).Root().name, "PracticeGround");
    EXPECT_EQ(shootAt("StrawMan", Axis::Up * 2.5f).Root().name, "PracticeGround");

    const SceneObject& pumpkin = *Scenes::FindObject("Pumpkin");
    // The place is copied before the shot, since the pumpkin is knocked away with the arrow in it.
    const Vector3 perch = pumpkin.Position();
    EXPECT_EQ(shootAt("Pumpkin").Parent(), &pumpkin);
    EXPECT_GT(Distance(pumpkin.Position(), perch), 1);

    Shoot(Scenes::Find<FireCauldronForArrow>()->Object().Position());
    Step(0.1f);
    EXPECT_TRUE(arrows.back()->Get<FireArrowReal>()->fire->IsPlaying());
}

TEST_F(ArrowTest, AThousandShotsLeaveThePoolAndTheMemoryBounded) {
    // Fires until that many further arrows are recorded, allowing a second for each, and returns
    // the bytes then in use on the heap. The trigger stays held between calls, so the shooting
    // simply goes on.
    const auto shootMany = [&](int shots) {
        const std::size_t goal = arrows.size() + shots;
        EXPECT_TRUE(StepUntil([&] { return arrows.size() >= goal; }, static_cast<float>(shots)));
        Do("sent"); // The driver keeps every message until it is asked.
        return mallinfo2().uordblks;
    };
    // Room for more than the thousand shots, so that growth of this list does not show up as
    // memory used by the game.
    arrows.reserve(1100);
    Body().AimAt(Spot);
    TesterMenu::IsAutoShoot = true;
    TesterMenu::AutoShootFrequency = 0.02f;
    Body().SetControl(Hand::Right, Control::Trigger, {1, 0});

    // The first 200 shots fill the pool and other lasting stores. The next 800 may add less than
    // 200,000 bytes, so a leak of 250 bytes a shot would already fail.
    const std::size_t warm = shootMany(200);
    const std::size_t used = shootMany(800);

    EXPECT_EQ(Scenes::FindAll<ArrowEnemyHitController>(Inactive::Include).size(),
              ArrowsRemover::Instance()->maxNumberOfArrows + 1);
    EXPECT_LT(used, warm + 200'000);
}

} // namespace
} // namespace Halvesk
