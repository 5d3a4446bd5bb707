/*
 * Follows ground enemies from a blow to its outcome, through the removal of the body, to the reuse
 * of the pooled object. Blows come either straight from the fixture's hit helper, which fixes kind
 * and damage, or from real arrows that must find a collider. Game time moves on both in plain
 * steps and while a distance is measured, so the durations within a test add up and a changed one
 * shifts the later checks. Other tests cover slowing, a frozen axe and an attacker that ends by
 * celebrating.
 */
#include "archery/arrow/ArrowFlyController.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "content/templates/archery/ArrowTemplates.h"
#include "content/templates/enemies/EnemyTemplates.h"
#include "coop/attacks/AttackController.h"
#include "coop/attacks/IAttackTarget.h"
#include "enemies/Battlefield.h"
#include "enemies/axes/AxeFreeze.h"
#include "enemies/dragons/DragonControllers.h"
#include "enemies/freezing/FreezeController.h"
#include "enemies/freezing/FrozenEnemyBreakController.h"
#include "enemies/freezing/SlowingController.h"
#include "enemies/ground/HumanoidParameters.h"
#include "enemies/ground/OrcBodyPartCollidersDisabler.h"
#include "enemies/identity/EnemyGateDamager.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/identity/EnemyRenderers.h"
#include "enemies/identity/EnemyType.h"
#include "enemies/lifecycle/BodyDissapearController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/layers/LayerType.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {
namespace {

using enum EnemyPoolType;

class WoundsTest : public Battlefield {
protected:
    // The first body renderer stands for the whole look of the enemy.
    static MeshRenderer& Body(const SceneObject& enemy) { return *enemy.Get<EnemyRenderers>()->bodyRenderers.front(); }
    static bool IsShattered(const SceneObject& enemy) { return enemy.FindChild("Fragments")->IsActive(); }
    static bool Plays(const SceneObject& enemy, NameHash state, int layer = 0) {
        return enemy.GetInChildren<Animator>()->CurrentState(layer).Is(state);
    }

    /// Straight down the road, at the speed of a fully drawn bow.
    static SceneObject& ShootAt(const Vector3& point) {
        SceneObject& arrow = *Network::Instantiate(ArrowTemplate().Name());
        // The arrow starts 8 units in front of the point and flies back at 150 units a second, so
        // it arrives after about 0.05 s, well within the 0.2 s step below.
        arrow.SetPose({point + Axis::Forward * 8, Euler(0, 90, 0)});
        arrow.Get<ArrowFlyController>()->ShootArrow(Axis::Back * 150);
        Step(0.2f);
        return arrow;
    }

    // Movement is disabled before the enemy is placed, so it stays at the given x. Tests with
    // several enemies give them different x values, 20 apart, to keep them from touching.
    SceneObject& StandingEnemy(EnemyPoolType type, float x) {
        SceneObject& enemy = SendEnemy(type);
        enemy.Get<EnemyMovementController>()->DisableMovement();
        enemy.SetPosition({x, 0, 0});
        Step(0.1f);
        return enemy;
    }
};

TEST_F(WoundsTest, EachKindOfHitHasItsOutcome) {
    // The order matters: the check of slowing below uses "each.outcome >= Freezes", so the
    // outcomes that also slow an enemy must stay at the end.
    enum Outcome { Flinches, FallsOnFace, FallsOnBack, Freezes, Shatters, IsSlowed };
    struct Case {
        EnemyPoolType type;
        KillType kind;
        float damage;
        float healthLeft;
        Outcome outcome;
    };
    // Here Orc2Hit starts with 50 health and OrcGnur10hit with 250. A freezing arrow of 25 turns
    // the weaker orc to ice and leaves its 50 untouched, but only slows the stronger one and takes
    // it to 225. A catapult rock kills whatever its damage, even 1 against a brute.
    const Case cases[] = {{Orc2Hit, KillType::Arrow, 25, 25, Flinches},
                          {Orc2Hit, KillType::Arrow, 0, 50, Flinches},
                          {Orc2Hit, KillType::Arrow, 50, 0, FallsOnFace},
                          {Orc2Hit, KillType::Simple, 60, 0, FallsOnFace},
                          {OrcGnur, KillType::CatapultRock, 1, 0, FallsOnBack},
                          {OrcGnur10hit, KillType::CatapultRock, 250, 0, FallsOnBack},
                          {Orc2Hit, KillType::FreezingArrow, 25, 50, Freezes},
                          {Orc2Hit, KillType::FreezingArrow, 50, 0, Shatters},
                          {Orc2Hit, KillType::Freeze, 0, 50, Freezes},
                          {OrcGnur10hit, KillType::FreezingArrow, 25, 225, IsSlowed},
                          {OrcGnur10hit, KillType::Freeze, 25, 250, IsSlowed}};
    for (const Case& each : cases) {
        // The loop binds by reference into the array, so this difference is the index of the case.
        // A copy would make it meaningless.
        SCOPED_TRACE(&each - cases);
        SceneObject& enemy = SendEnemy(each.type);
        Hit(enemy, each.kind, each.damage);
        Step(0.2f);

        // Being frozen counts as killed even with all 50 health left, so only flinching and slowed
        // enemies survive.
        const bool survives = each.outcome == Flinches || each.outcome == IsSlowed;
        EXPECT_EQ(Health(enemy), each.healthLeft);
        EXPECT_EQ(enemy.Get<EnemyGetKilledController>()->GotKilled(), !survives);
        // Damage to the gate follows the health and not the kill: a frozen orc with 50 health
        // still carries some, a shattered one none.
        EXPECT_EQ(enemy.Get<EnemyGateDamager>()->Damage() > 0, each.healthLeft > 0);
        // The flinch plays on layer 1, over the movement of layer 0. It is checked in one
        // direction only, so a flinch in the other cases is no failure, while the two falls below
        // must match exactly.
        EXPECT_TRUE(each.outcome != Flinches || Plays(enemy, "Flinch", 1));
        EXPECT_EQ(Plays(enemy, "FallOnFace"), each.outcome == FallsOnFace);
        EXPECT_EQ(Plays(enemy, "FallOnBack"), each.outcome == FallsOnBack);
        EXPECT_EQ(enemy.Get<FreezeController>()->IsFrozen(), each.outcome == Freezes || each.outcome == Shatters);
        EXPECT_EQ(IsShattered(enemy), each.outcome == Shatters);
        EXPECT_EQ(enemy.Get<SlowingController>()->IsSlowed(), each.outcome >= Freezes);
        Network::Destroy(enemy);
    }
}

TEST_F(WoundsTest, RealArrowsFindTheChestTheHeadAndTheShield) {
    const SceneObject& brute = StandingEnemy(OrcGnur, 0);
    ShootAt(brute.FindChild("Heart")->Position());
    EXPECT_EQ(Health(brute), 175);
    // The skull costs 175 - 50 = 125 health.
    ShootAt(brute.FindChild("Skull")->Position());
    EXPECT_EQ(Health(brute), 50);

    const SceneObject& guard = StandingEnemy(OrcKanit, 20);
    const SceneObject& arrow = ShootAt(guard.FindChild("Shield")->Position());
    EXPECT_EQ(Health(guard), 75);
    // The arrow has become part of the guard's hierarchy, so it stuck in the shield instead of
    // flying on.
    EXPECT_TRUE(arrow.IsWithin(guard));
}

TEST_F(WoundsTest, BonesAreOnlySolidWhileAnArrowIsNearAndEachArrowCountsOnce) {
    const SceneObject& brute = StandingEnemy(OrcGnur, 0);
    const Collider& head = *brute.FindChild("Head")->Get<Collider>();
    SceneObject& stuck = ShootAt(brute.FindChild("Heart")->Position());
    ASSERT_TRUE(stuck.IsWithin(brute));
    // An arrow that has come to rest in the body no longer counts as near, so the bones are
    // switched off again.
    EXPECT_FALSE(head.IsEnabled());

    OrcBodyPartCollidersDisabler& disabler = *brute.Get<OrcBodyPartCollidersDisabler>();
    Collider& passing = *Network::Instantiate(ArrowTemplate().Name())->Get<Collider>();
    disabler.TriggerEntered(passing);
    // The stuck arrow was already taken off the count. If its destruction took it off a second
    // time, the head would go soft while the passing arrow is still there.
    Network::Destroy(stuck);
    EXPECT_TRUE(head.IsEnabled());
    disabler.TriggerExited(passing);
    EXPECT_FALSE(head.IsEnabled());
}

TEST_F(WoundsTest, EveryKindComesBackFromEveryDeathAsGoodAsNew) {
    for (const EnemyData& kind : EnemyCatalogue().enemies) {
        // A boat sinks only into water, which this field lacks; its own test brings one back.
        if (kind.enemyPrefab.Get<EnemyInfo>()->EnemyType() == ToText(EnemyType::Boat)) {
            continue;
        }
        SCOPED_TRACE(kind.enemyPrefab.Name());
        SceneObject& enemy = SendEnemy(kind.enemyPoolType);
        if (enemy.Get<DragonKilledController>()) {
            // A dying dragon flies on to leave by its route's end, which its own tests follow.
            Network::Destroy(enemy);
            continue;
        }
        // Health and speed of the first life are the measure for the lives that follow.
        const float health = Health(enemy);
        const float speed = DistanceCovered(enemy, 0.5f);

        for (const KillType death : {KillType::Arrow, KillType::FreezingArrow}) {
            // The light hit comes first, so that the enemy dies already wounded, slowed or frozen,
            // and leaves more state behind for the next life to clear.
            Hit(enemy, death, 1);
            Step(1.2f);
            Hit(enemy, death, 1000);
            // At twenty times the speed, 0.8 s makes 16 s of game time, more than the 15 s after
            // which a shattered enemy is removed.
            Time::SetScale(20);
            Step(0.8f);
            Time::SetScale(1);
            StepFrames();
            ASSERT_FALSE(enemy.IsActive());

            // The same object must come back, or the checks below would pass on a fresh enemy
            // without proving that anything was reset.
            ASSERT_EQ(&SendEnemy(kind.enemyPoolType), &enemy);
            EXPECT_NEAR(DistanceCovered(enemy, 0.5f), speed, 0.1f);
            EXPECT_EQ(Health(enemy), health);
            // A walker's blob shadow stands in for the sun's; a flyer casts the sun's.
            const Ref<SceneObject> blob = enemy.FindChild("BlobShadow");
            const bool isShaded = blob ? blob->IsActiveSelf() && !Body(enemy).castsShadows : Body(enemy).castsShadows;
            EXPECT_TRUE((Plays(enemy, "Run") || Plays(enemy, "Walk")) && Body(enemy).IsActiveAndEnabled() && isShaded);
            // The opacity is an optional override, so this asks that none is left behind, not even
            // one of full opacity.
            EXPECT_FALSE(Body(enemy).Properties().opacity || Body(enemy).Properties().iceAmount);
            EXPECT_EQ(Body(enemy).GetMaterial()->iceAmount, 0);
        }
        Network::Destroy(enemy);
    }
}

TEST_F(WoundsTest, ABodyLiesAboutFiveSecondsAndFadesForFour) {
    SceneObject& orc = SendEnemy(Orc1HitNoArmor);
    Hit(orc, KillType::Arrow, 25);
    // Measuring the distance also lets 4.4 s pass, and the times below count on from there.
    EXPECT_EQ(DistanceCovered(orc, 4.4f), 0);
    EXPECT_FALSE(Body(orc).Properties().opacity);
    Step(2.6f);
    // 7 s after the hit, about 2 of the 4 s of fading are over: 1 - 2 / 4 = 0.5. The tolerance
    // covers the inexact start of the fade. At 9.6 s the body is gone.
    EXPECT_NEAR(Body(orc).Properties().opacity.value_or(1), 0.5f, 0.15f);
    Step(2.6f);
    EXPECT_FALSE(orc.IsActive());
}

TEST_F(WoundsTest, OnTheMobileTierABodyJustGoesAndAStartedFadeEndsWithItsLife) {
    GameInfoCore::GameQuality = Quality::Mobile;
    SceneObject& orc = SendEnemy(Orc1HitNoArmor);
    Hit(orc, KillType::Arrow, 25);
    Step(4.4f);
    ASSERT_TRUE(orc.IsActive());
    // The fade is started by hand on a tier where the body would simply vanish. It is still
    // running when the body goes at about 5 s, which is the state that the next life must not
    // inherit.
    orc.Get<BodyDissapearController>()->SetEnabled(true);
    Step(1.2f);
    EXPECT_FALSE(orc.IsActive());

    SendEnemy(Orc1HitNoArmor);
    Step(5);
    // The old reference is checked on purpose: the orc was inactive, so being active shows that
    // the pool reused it, and that 5 s later no leftover fade has removed it.
    EXPECT_TRUE(orc.IsActive());
}

TEST_F(WoundsTest, ABodyComesToLieAlongTheSlopeAndASkeletonFallsApartOnIt) {
    SceneObject& slope = NewObject("Slope", {50, 10, 0});
    slope.SetLayer(LayerType::terrain);
    slope.SetEulerAngles({20, 0, 0});
    // The box is 1 thick and centred half a unit down, so its top face passes through the slope's
    // own position. Heights in the slope's local space are therefore heights above the ground.
    slope.Add<Collider>(BoxShape{{40, 1, 40}}, Axis::Down * 0.5f);

    SceneObject& skeleton = StandingEnemy(SkeletonWarrior_Regular, 0);
    skeleton.SetPosition(slope.Position());
    Hit(skeleton, KillType::Arrow, 25);
    Step(2);
    EXPECT_THAT(skeleton.Up(), IsNear(slope.Up(), 0.01f));
    for (const Ref<SceneObject>& bone : skeleton.FindChild("BoneHeap")->Get<MeshRenderer>()->bones) {
        // This allows bones from 0.5 below the surface to 1.3 above it, measured at right angles
        // to the slope. A heap laid out level would leave that band further from the middle.
        EXPECT_NEAR(slope.InverseTransformPoint(bone->Position()).y, 0.4f, 0.9f);
    }
}

TEST_F(WoundsTest, AStatueHaltsBurstsByItselfOnlyOnceAndIsRemoved) {
    SceneObject& orc = SendEnemy(Orc2Hit);
    Hit(orc, KillType::Freeze, 0);
    Step(1.1f);
    // The statue is still whole 4.4 s after freezing and has burst by 5.6 s.
    EXPECT_EQ(DistanceCovered(orc, 3.3f), 0);
    EXPECT_FALSE(IsShattered(orc));
    Step(1.2f);
    EXPECT_TRUE(IsShattered(orc));

    Step(6);
    // The fragments have vanished by now, so a second burst would be visible. The last step
    // reaches 20.7 s after the freeze, past the latest possible burst at 5.6 s plus the 15 s until
    // removal.
    orc.Get<FrozenEnemyBreakController>()->Break(Axis::Forward);
    EXPECT_FALSE(IsShattered(orc));
    Step(9.1f);
    EXPECT_FALSE(orc.IsActive());
}

TEST_F(WoundsTest, AStatueBurstsAwayFromAnArrowOrFromWhoeverRunsIntoIt) {
    SceneObject& shot = StandingEnemy(Orc2Hit, 20);
    Hit(shot, KillType::Freeze, 0);
    Hit(shot, KillType::Arrow, 1, Axis::Forward);
    const ParticleSystem& splinters = *shot.FindChild("Splinters")->Get<ParticleSystem>();
    // An arrow along +Z gives a drift of 0 to 10 in z and an even spread of -5 to 5 in x, so the
    // splinters fly on in the arrow's direction.
    EXPECT_THAT(splinters.minDrift, IsNear({-5, 0, 0}));
    EXPECT_THAT(splinters.maxDrift, IsNear({5, 10, 10}));

    SceneObject& bumped = StandingEnemy(Orc2Hit, 40);
    Hit(bumped, KillType::Freeze, 0);
    SceneObject& runner = StandingEnemy(Orc2Hit, 60);
    // Checked before the runner is moved, so that the burst below can only come from the contact.
    EXPECT_FALSE(IsShattered(bumped));
    // The runner is put 1.8 units behind the statue on its -Z side, so these fragments must also
    // fly towards +Z.
    runner.SetPosition(bumped.Position() + Axis::Back * 1.8f);
    Step(0.5f);
    for (const SceneObject* statue : {&shot, &bumped}) {
        EXPECT_GT(statue->FindChild("Fragment")->Position().z, 2.5f);
    }
}

TEST_F(WoundsTest, ATimedSlowHalvesTheSpeedUntilThreeSecondsAfterTheLastOne) {
    const SceneObject& orc = SendEnemy(Orc2Hit);
    SlowingController& slowing = *orc.Get<SlowingController>();
    const float speed = DistanceCovered(orc, 1);
    slowing.SetTimedSlowed(true);
    Step(1);
    slowing.SetTimedSlowed(true);
    // Ending the ordinary slow must leave the timed one running. The second timed slow, a second
    // after the first, starts the three seconds anew.
    slowing.SetSlowed(false);
    EXPECT_NEAR(DistanceCovered(orc, 2.9f), 2.9f * speed / 2, 0.1f);
    EXPECT_NEAR(Body(orc).GetMaterial()->iceAmount, 0.3f, 0.01f);
    // This brings the time since the last slow to 2.9 + 0.2 = 3.1 s, just past the three seconds,
    // so the next distance is covered at full speed.
    Step(0.2f);
    EXPECT_NEAR(DistanceCovered(orc, 2.2f), 2.2f * speed, 0.1f);
    EXPECT_EQ(Body(orc).GetMaterial()->iceAmount, 0);
}

TEST_F(WoundsTest, AFrozenAxeBurstsAndIsWholeAtItsNextThrow) {
    SceneObject& axe = *Network::InstantiateRoomObject("OrcAxe", {20, 5, 0});
    const MeshRenderer& look = *axe.Get<MeshRenderer>();
    axe.Get<AxeFreeze>()->Freeze();
    Step(2);
    EXPECT_FALSE(look.IsEnabled());
    // The axe hung at a height of 5, so its fragments have really fallen.
    EXPECT_LT(axe.FindChild("Fragment")->Position().y, 1);

    Network::Destroy(axe);
    // The reference to the renderer taken above stays valid because the same axe comes back.
    ASSERT_EQ(Network::InstantiateRoomObject("OrcAxe"), &axe);
    EXPECT_TRUE(look.IsEnabled() && !IsShattered(axe));
    EXPECT_EQ(look.GetMaterial()->iceAmount, 0);
}

TEST_F(WoundsTest, AnAttackerKeepsStrikingUntilItCelebrates) {
    // A target that does nothing but count the blows it gets, so the rhythm of the attack can be
    // read without a gate or a player.
    struct Post : Component, IAttackTarget {
        int GetPhotonID() const override { return 1; }
        void GetHit(const AttackInfo&) override { ++blows; }
        int blows = 0;
    };
    auto& post = NewObject().Add<Post>();
    const SceneObject& orc = StandingEnemy(Orc2Hit, 0);
    AttackController& attack = *orc.Get<AttackController>();
    attack.SetTarget(post);
    attack.SetIsDuringAttack(true);
    Step(6);
    EXPECT_GE(post.blows, 4);

    attack.FinishAttack();
    // Counting starts again, so that one blow after the end of the attack is enough to fail.
    post.blows = 0;
    Step(8);
    EXPECT_EQ(post.blows, 0);
    // The orc may pick one of several celebrations, so the state only has to be among them.
    EXPECT_THAT(HumanoidParameters::celebratingAnimatorHashes,
                testing::Contains(orc.GetInChildren<Animator>()->CurrentState().nameHash));
}

} // namespace
} // namespace Halvesk
