/*
 * Tests how a kamikaze's barrel goes off, what its blast hurts and what freezing does to it.
 * Enemies are set standing at fixed points of the battlefield, an arrow or a direct hit starts
 * things, and stepped game time lets fuse, fall and blast run before the results are read.
 * Distances matter: enemies a few units apart share a blast, and one at forty stays out of it.
 */
#include "archery/arrow/ArrowFlyController.h"
#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "content/templates/archery/ArrowTemplates.h"
#include "coop/attacks/KamikazeAttackPlayer.h"
#include "enemies/Battlefield.h"
#include "enemies/barrels/ExplosiveBarrelController.h"
#include "enemies/barrels/KamikazeReferenceSetter.h"
#include "enemies/freezing/FreezeController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/audio/AudioSource.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/system/Time.h"

namespace Halvesk {
namespace {

using enum EnemyPoolType;

class BarrelsTest : public Battlefield {
protected:
    // Movement is switched off before the enemy is placed, so that it does not walk out of the
    // blast. A health of zero keeps what its template and the pool gave it.
    SceneObject& StandingAt(EnemyPoolType type, const Vector3& at, float health = 0) {
        SceneObject& enemy = SendEnemy(type);
        enemy.Get<EnemyMovementController>()->DisableMovement();
        enemy.SetPosition(at);
        if (health > 0) {
            enemy.Get<HealthStateController>()->SetHealth(health);
        }
        Step(0.1f);
        return enemy;
    }

    static ExplosiveBarrelController& Barrel(const SceneObject& carrier) {
        return *carrier.Get<ExplosiveBarrelController>();
    }
    static Vector3 BarrelPosition(const SceneObject& carrier) { return Barrel(carrier).barrelModel->Position(); }

    /// This player's arrow, at the speed of a fully drawn bow, from eight units in front of the point.
    static void ShootAt(const Vector3& point) {
        // The arrow starts eight units back and covers them in about 8 / 150 = 0.05 seconds, well
        // within the half second or more that the tests step afterwards.
        SceneObject& arrow = *Network::Instantiate(ArrowTemplate().Name());
        arrow.SetPose({point + Axis::Back * 8, Euler(0, -90, 0)});
        arrow.Get<ArrowFlyController>()->ShootArrow(Axis::Forward * 150);
    }

    /// The moments at which the enemy's health changes from now on.
    std::vector<float>& HealthChanges(SceneObject& enemy) {
        // The handler keeps a reference to this vector after the method returns. A deque does not
        // move its elements when more are added at the end, so several enemies can be watched at
        // once.
        std::vector<float>& moments = changes.emplace_back();
        enemy.Get<HealthStateController>()->OnHealthPointsChanged.Add(
            this, [&moments](float) { moments.push_back(Time::Now()); });
        return moments;
    }

    std::deque<std::vector<float>> changes;
};

TEST_F(BarrelsTest, AShotBarrelSetsItsNeighbourOffAndEachBlastHurtsEveryLivingEnemyAroundOnce) {
    SceneObject& shot = StandingAt(OrcKamikaze, {0, 0, 0});
    SceneObject& neighbour = StandingAt(OrcKamikaze, {7, 0, 0});
    SceneObject& far = StandingAt(OrcKamikaze, {40, 0, 0});
    // It stands 3.5 units to the side of either barrel and 2 in front, about 4.03 from both, so
    // both blasts reach it alike. The 1000 points let it outlive them.
    SceneObject& between = StandingAt(OrcGnur, {3.5f, 0, 2}, 1000);
    SceneObject& fallen = StandingAt(Orc2Hit, {-2, 0, 3});
    // Killed before the blast, so any hit counted below would be one on a corpse.
    fallen.Get<HealthStateController>()->SetCurrentHealthPoints(0);
    int fallenHits = 0;
    fallen.Get<EnemyGetHitController>()->OnEnemyGotHit.Add(this, [&](float, Ref<NetworkPlayer>) { ++fallenHits; });
    // Watching starts after the health was set up, so the list holds just the wounds from the
    // blasts.
    const std::vector<float>& wounds = HealthChanges(between);

    ShootAt(BarrelPosition(shot));
    Step(1);
    EXPECT_FALSE(Barrel(shot).IsActive());
    EXPECT_FALSE(Barrel(neighbour).IsActive()) << "The blast sets the neighbour off";
    EXPECT_TRUE(Barrel(far).IsActive());
    EXPECT_FALSE(Barrel(shot).barrelModel->IsActive());
    EXPECT_EQ(between.Get<HealthStateController>()->CurrentHealthPoints(), 1000 - 2 * Barrel(shot).damage)
        << "once for each blast, however many of its colliders lie inside";
    ASSERT_EQ(wounds.size(), 2U);
    // Each blast wounds after the same delay. The neighbour goes off when the first blast strikes,
    // so its own wound follows one such delay later; had both gone off together, the gap would be
    // about zero.
    EXPECT_NEAR(wounds[1] - wounds[0], ExplosiveBarrelController::secondsAfterExplosionToHit, 0.02f);
    for (const SceneObject* carrier : {&shot, &neighbour}) {
        EXPECT_FALSE(carrier->Get<HealthStateController>()->IsAlive());
        EXPECT_EQ(carrier->Get<EnemyGetKilledController>()->KillerActorNumber, Network::LocalPlayer()->ActorNumber());
    }
    EXPECT_TRUE(far.Get<HealthStateController>()->IsAlive());
    EXPECT_EQ(fallenHits, 0);
    EXPECT_TRUE(Scenes::FindAll<ArrowFlyController>().empty()) << "The arrow went up with the barrel";
    // More colliders than that lay in the blast, which gives the single loss of health above its
    // meaning.
    EXPECT_GT(Barrel(shot).CollidersHitCount(), 3);

    // Back from the pool it is lit and whole again.
    Network::Destroy(shot);
    Step(0.1f);
    // The pool must hand out the very same object, or the checks below would look at a fresh
    // barrel and prove nothing about the reset.
    ASSERT_EQ(&SendEnemy(OrcKamikaze), &shot);
    Step(0.1f);
    EXPECT_TRUE(Barrel(shot).IsActive() && Barrel(shot).CanExplode() && Barrel(shot).barrelModel->IsActive());
    EXPECT_TRUE(Barrel(shot).sparksParticleSystem->IsEmitting());
    EXPECT_TRUE(Barrel(shot).fuseBuringAudioSource->IsPlaying());
}

TEST_F(BarrelsTest, AKilledCarriersBarrelGoesOffWhereHisBodyLandsByTheKillersHand) {
    SceneObject& carrier = StandingAt(OrcKamikaze, {0, 0, 0});
    SceneObject& near = StandingAt(OrcGnur, {4, 0, 0}, 1000);
    Hit(carrier, KillType::Arrow, 1000);
    // At 0.3 seconds the body is still in the air and the barrel whole; 1.8 seconds after the hit
    // it has landed and gone off.
    Step(0.3f);
    EXPECT_TRUE(Barrel(carrier).IsActive()) << "still falling";
    Step(1.5f);
    EXPECT_FALSE(Barrel(carrier).IsActive());
    // The victim four units away loses one blast's damage, as there is a single barrel here.
    EXPECT_EQ(near.Get<HealthStateController>()->CurrentHealthPoints(), 1000 - Barrel(carrier).damage);
}

TEST_F(BarrelsTest, AFrozenCarrierIsPutOutAndAnArrowInHisBarrelShattersHimOnce) {
    SceneObject& carrier = StandingAt(OrcKamikaze, {0, 0, 0});
    SceneObject& near = StandingAt(OrcGnur, {4, 0, 0}, 1000);
    // A freezing hit without damage leaves the carrier alive, so the barrel is put out by the ice
    // and not by a death.
    Hit(carrier, KillType::Freeze, 0);
    Step(0.5f);
    ASSERT_TRUE(carrier.Get<FreezeController>()->IsFrozen());
    EXPECT_FALSE(Barrel(carrier).CanExplode());
    EXPECT_FALSE(Barrel(carrier).sparksParticleSystem->IsEmitting());
    EXPECT_FALSE(Barrel(carrier).fuseBuringAudioSource->IsPlaying());

    int bursts = 0;
    const Ref<SceneObject> fragments = carrier.FindChild("Fragments");
    ShootAt(BarrelPosition(carrier));
    Step(0.5f);
    EXPECT_TRUE(fragments->IsActive()) << "He shatters";
    bursts += fragments->IsActive() ? 1 : 0;
    // The fragments are hidden by hand, so that a second shattering would show them again. The
    // second arrow leaves them hidden.
    fragments->SetActive(false);
    ShootAt(BarrelPosition(carrier));
    Step(0.5f);
    EXPECT_FALSE(fragments->IsActive()) << "but only once";
    EXPECT_EQ(bursts, 1);
    EXPECT_TRUE(Barrel(carrier).IsActive()) << "The barrel never went off";
    EXPECT_EQ(near.Get<HealthStateController>()->CurrentHealthPoints(), 1000);
}

TEST_F(BarrelsTest, AnUnknownTierLeavesTheKamikazesBarrelAsItWas) {
    SceneObject& carrier = StandingAt(OrcKamikaze, {0, 0, 0});
    KamikazeAttackPlayer& attack = *carrier.Get<KamikazeAttackPlayer>();
    // The reference is cleared first, so that a barrel found afterwards could only have been set
    // by the call under test.
    attack.SetReferences(nullptr);
    GameInfoCore::GameQuality = static_cast<Quality>(5);
    carrier.Get<KamikazeReferenceSetter>()->SetReferences();
    // The quality is static and outlives this test, so it is put back before anything is checked.
    // The second SetReferences then finds a known tier and sets the barrel.
    GameInfoCore::GameQuality = Quality::PC;
    EXPECT_FALSE(attack.ExplosiveBarrel());
    EXPECT_EQ(Logged("Not defined references for 5 quality"), 1);
    carrier.Get<KamikazeReferenceSetter>()->SetReferences();
    EXPECT_EQ(attack.ExplosiveBarrel(), carrier.Get<ExplosiveBarrelController>());
}

} // namespace
} // namespace Halvesk
