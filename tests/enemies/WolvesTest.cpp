/*
 * Puts pooled wolves through their deaths on a simulated battlefield: a plain arrow, freezing and
 * shattering, and health that reaches zero without a reported kill. The tests send an enemy,
 * strike it or set its health, then step game time, since the results appear only as frames pass.
 * A wolf destroyed through the network goes back to its pool, so the same object can be examined
 * in its next life. The last test leaves death aside and checks how three kinds of enemy treat a
 * quality value outside the known tiers.
 */
#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "enemies/Battlefield.h"
#include "enemies/freezing/FreezeController.h"
#include "enemies/freezing/FrozenEnemyBreakController.h"
#include "enemies/giants/GiantTrollReferenceSetter.h"
#include "enemies/identity/EnemyRenderers.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/trolls/TrollReferenceSetter.h"
#include "enemies/wolves/WolfControllers.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/animation/Animator.h"
#include "platform/network/Network.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {
namespace {

using enum EnemyPoolType;

class WolvesTest : public Battlefield {
protected:
    static bool IsShattered(const SceneObject& wolf) { return wolf.FindChild("Fragments")->IsActive(); }
    // Death shows in three separate places, and all must agree: the controller's flag, the state
    // the animator is really in on layer 0, and the movement controller's permission to move.
    static bool HasFallen(const SceneObject& wolf) {
        return wolf.GetInChildren<WolfAnimatorController>()->IsDead() &&
               wolf.GetInChildren<Animator>()->CurrentState(0).Is("Die") &&
               !wolf.Get<EnemyMovementController>()->CanMove();
    }
};

TEST_F(WolvesTest, AnyArrowKillsARunningWolfOnceWhateverItsDamage) {
    for (const float damage : {0.0f, 1.0f, 25.0f, 500.0f}) {
        SCOPED_TRACE(damage);
        SceneObject& wolf = SendEnemy(Wolf);
        EXPECT_GT(DistanceCovered(wolf, 0.5f), 3.5f) << "It runs";
        Hit(wolf, KillType::Arrow, damage);
        Step(0.3f);
        EXPECT_TRUE(HasFallen(wolf));
        // Health is 25, 24, 0 and 0 for the four damages, so the first two wolves fall with health
        // left: the arrow itself kills, not the loss of health.
        EXPECT_EQ(Health(wolf), std::max(25 - damage, 0.0f));
        EXPECT_EQ(wolf.Get<EnemyGetKilledController>()->KillerActorNumber, Network::LocalPlayer()->ActorNumber());
        EXPECT_EQ(DistanceCovered(wolf, 1), 0);
        Network::Destroy(wolf);
        Step(0.1f);
    }
}

TEST_F(WolvesTest, AFrozenWolfShattersOnceAlongTheArrowOrByItselfAndIsRemovedLater) {
    SceneObject& struck = SendEnemy(Wolf);
    Hit(struck, KillType::FreezingArrow, 25);
    Step(0.5f);
    ASSERT_TRUE(struck.Get<FreezeController>()->IsFrozen());
    EXPECT_FALSE(IsShattered(struck));
    Hit(struck, KillType::Arrow, 25, Axis::Left);
    Step(0.1f);
    EXPECT_TRUE(IsShattered(struck));
    EXPECT_EQ(Health(struck), 0);
    EXPECT_FALSE(struck.FindChild("Body")->IsActive());
    // This second blow comes 0.1 s after the burst and must not restart the removal clock: at 14.6
    // s the wolf is still there, at 15.2 s it is gone.
    Hit(struck, KillType::Arrow, 25, Axis::Right);
    Step(14.5f);
    EXPECT_TRUE(struck.IsActive());
    Step(0.6f);
    EXPECT_FALSE(struck.IsActive()) << "The master removes it 15 s after the burst";

    SceneObject& alone = SendEnemy(Wolf);
    WolfBreakController& ice = *alone.Get<WolfBreakController>();
    Hit(alone, KillType::Freeze, 0);
    Step(4);
    EXPECT_FALSE(IsShattered(alone));
    Step(2);
    ASSERT_TRUE(IsShattered(alone)) << "It bursts by itself";
    // The fragments are hidden by hand so that a second burst through either controller would show
    // by switching them on again.
    alone.FindChild("Fragments")->SetActive(false);
    ice.Break(Axis::Forward);
    alone.Get<FrozenEnemyBreakController>()->Break(Axis::Forward);
    EXPECT_FALSE(IsShattered(alone)) << "A later blow bursts it no more";
}

TEST_F(WolvesTest, AWolfWhoseHealthRunsOutWithoutAKillHereFallsAllTheSameOnceALife) {
    SceneObject& wolf = SendEnemy(Wolf);
    Step(0.3f);
    int howls = 0;
    wolf.GetInChildren<WolfAnimatorController>()->onDeathAnimationPlayed.Add(this, [&howls] { ++howls; });
    wolf.Get<HealthStateController>()->SetCurrentHealthPoints(0);
    Step(0.3f);
    EXPECT_TRUE(HasFallen(wolf));
    // The wolf has already fallen from lack of health. Reporting the kill now must not play the
    // death again, hence one howl in total.
    wolf.Get<EnemyGetKilledController>()->GetKilled({.KillType = KillType::Arrow});
    Step(0.3f);
    EXPECT_EQ(howls, 1);

    Network::Destroy(wolf);
    Step(0.1f);
    // Comparing addresses proves that the pool handed out the same object. With a new one, the
    // checks below would say nothing about a reset between lives.
    ASSERT_EQ(&SendEnemy(Wolf), &wolf);
    EXPECT_FALSE(HasFallen(wolf));
    EXPECT_GT(DistanceCovered(wolf, 0.5f), 3.5f);
}

TEST_F(WolvesTest, AnUnknownTierLeavesEveryKindsLookAsItWas) {
    SceneObject& wolf = SendEnemy(Wolf);
    SceneObject& troll = SendEnemy(Troll);
    SceneObject& giant = SendEnemy(GiantTroll);
    GameInfoCore::GameQuality = static_cast<Quality>(5);
    for (SceneObject* enemy : {&wolf, &troll, &giant}) {
        MeshRenderer& body = *enemy->Get<EnemyRenderers>()->bodyRenderers.front();
        // The value is set first so that a tier setup that turned shadows off would be noticed
        // when the references are set again.
        body.castsShadows = true;
        enemy->GetInChildren<ISettable>()->SetReferences();
        EXPECT_TRUE(body.castsShadows);
    }
    GameInfoCore::GameQuality = Quality::PC;
    EXPECT_EQ(Logged("Undefined game quality !!!"), 3);
}

} // namespace
} // namespace Halvesk
