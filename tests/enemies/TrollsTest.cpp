/*
 * Tests how trolls and giants take damage, shout, throw and die on a bare battlefield, without a
 * real map. SendEnemy puts one on the road, the tests step time, and results are read from its
 * state controllers, its Animator and its sounds. The giant's rock is followed from the throw
 * controller through its flight to its removal, on both quality tiers. The last fixture goes
 * online and lets a second client send hit messages, to check which of them count.
 */
#include "archery/hits/EnemyGetKilledController.h"
#include "enemies/Battlefield.h"
#include "enemies/freezing/SlowingController.h"
#include "enemies/giants/GiantTrollStateController.h"
#include "enemies/giants/GiantTrollThrowController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/trolls/TrollAnimatorController.h"
#include "enemies/trolls/TrollAttackController.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/ParticleSystem.h"
#include "support/WireClient.h"

#include <cmath>
#include <limits>

namespace Halvesk {
namespace {

using enum EnemyPoolType;

class TrollsTest : public Battlefield {
protected:
    TrollsTest() = default;
    explicit TrollsTest(Room room) : Battlefield(room) {}

    static TrollAnimatorController& Animation(const SceneObject& troll) {
        return *troll.GetInChildren<TrollAnimatorController>();
    }
    static TrollAttackController& Attack(const SceneObject& troll) {
        return *troll.GetInChildren<TrollAttackController>();
    }
    /// Steps for at most that long.
    static bool StepUntil(const std::function<bool()>& condition, float seconds) {
        for (float left = seconds; left > 0; left -= 0.05f) {
            if (condition()) {
                return true;
            }
            Step(0.05f);
        }
        return condition();
    }
    static bool Plays(const SceneObject& enemy, NameHash state) {
        // Reads what the Animator really plays on layer 0, as distinct from the flags that the
        // controllers keep.
        return enemy.GetInChildren<Animator>()->CurrentState(0).Is(state);
    }
};

TEST_F(TrollsTest, ArrowsSpellsAndColdWoundATrollWhichFallsWhereItStands) {
    struct Case {
        EnemyPoolType type;
        KillType kind;
        float damage;
        float healthLeft;
        bool isSlowed;
    };
    // A troll starts with 300 health and a giant with 1200, so 400 on a troll must stop at 0 and
    // not reach -100. Cold that wounds also slows. Of the two killing blows of cold, the freezing
    // arrow leaves its mark on the giant, while Freeze leaves the troll unslowed.
    const Case cases[] = {
        {Troll, KillType::Arrow, 100, 200, false},       {Troll, KillType::Simple, 100, 200, false},
        {Troll, KillType::FreezingArrow, 50, 250, true}, {Troll, KillType::Freeze, 20, 280, true},
        {Troll, KillType::Arrow, 300, 0, false},         {Troll, KillType::Freeze, 400, 0, false},
        {GiantTroll, KillType::Arrow, 100, 1100, false}, {GiantTroll, KillType::FreezingArrow, 1200, 0, true}};
    for (const Case& each : cases) {
        // The trace shows the row's index, which works because each is a reference into the array.
        SCOPED_TRACE(&each - cases);
        SceneObject& enemy = SendEnemy(each.type);
        Step(0.5f);
        Hit(enemy, each.kind, each.damage);
        Step(1.5f);
        EXPECT_EQ(Health(enemy), each.healthLeft);
        EXPECT_EQ(enemy.Get<SlowingController>()->IsSlowed(), each.isSlowed);

        const EnemyMovementController& movement = *enemy.Get<EnemyMovementController>();
        const bool isDead = each.healthLeft == 0;
        EXPECT_EQ(movement.CanMove(), !isDead);
        EXPECT_EQ(movement.CanRotate, !isDead);
        EXPECT_EQ(Plays(enemy, "FallOnFace"), isDead);
        // Zero means that nobody has killed it, so a mere wound must not set it.
        EXPECT_EQ(enemy.Get<EnemyGetKilledController>()->KillerActorNumber,
                  isDead ? Network::LocalPlayer()->ActorNumber() : 0);
        if (isDead && each.type == Troll) {
            EXPECT_FALSE(Attack(enemy).CanAttack());
            // Calls that come after death must be ignored: half a second later it still lies as it
            // fell, with neither flag raised.
            Animation(enemy).PlayRunAnimation();
            Animation(enemy).PlayShoutAnimation();
            Step(0.5f);
            EXPECT_TRUE(Animation(enemy).IsDead());
            EXPECT_FALSE(Animation(enemy).IsRunning() || Animation(enemy).IsShouting());
            EXPECT_TRUE(Plays(enemy, "FallOnFace"));
        }
        // Cleared away before the next row, so that each case starts with one fresh enemy.
        Network::Destroy(enemy);
        Step(0.1f);
    }
}

TEST_F(TrollsTest, WithoutAnAttackPlaceATrollOnlyWalksAndItsShoutEndsOnTheRoad) {
    SceneObject& troll = SendEnemy(Troll);
    Step(0.5f);
    // With no attack place on this field there is nothing to strike, yet the shout below must
    // still work.
    EXPECT_FALSE(Attack(troll).CanAttack());

    SceneObject& shout = Scenes::Active().Add("Shout", troll.Position() + Axis::Forward * 6 + Axis::Up * 2);
    // The tag makes this a shout zone; the collider is only the trigger that the troll walks into.
    shout.tag = TrollShoutTriggerer::trollShoutTriggerTag;
    shout.Add<Collider>(BoxShape{{10, 4, 2}}).SetTrigger();
    ASSERT_TRUE(StepUntil([&] { return Attack(troll).TrollAttackState() == TrollAttackState::FirstShouting; }, 5));
    EXPECT_FALSE(troll.Get<EnemyMovementController>()->CanMove());
    // The state changes first and the animation may follow up to a second later, so the two are
    // awaited separately.
    EXPECT_TRUE(StepUntil([&] { return Plays(troll, "Shout"); }, 1));
    // Nothing here ends the shout from outside; the troll has to return to its road by itself.
    ASSERT_TRUE(StepUntil([&] { return Attack(troll).TrollAttackState() == TrollAttackState::FollowingRoute; }, 3));
    EXPECT_TRUE(troll.Get<EnemyMovementController>()->CanMove());
    EXPECT_GT(DistanceCovered(troll, 1), 2);
}

TEST_F(TrollsTest, ADyingGiantIsLockedAndAThrowZoneChangesNothing) {
    SceneObject& giant = SendEnemy(GiantTroll);
    GiantTrollStateController& state = *giant.Get<GiantTrollStateController>();
    // 3 is no state that the setter knows, and it must throw instead of storing it.
    EXPECT_THROW(state.SetTrollState(static_cast<GiantTrollState>(3)), std::out_of_range);

    SceneObject& zone = Scenes::Active().Add("ThrowZone", giant.Position() + Axis::Forward * 8 + Axis::Up * 2);
    zone.Add<Collider>(BoxShape{{10, 4, 2}}).SetTrigger();
    zone.Add<ThrowRockTrigger>();
    ASSERT_TRUE(StepUntil([&] { return state.GiantTrollState() == GiantTrollState::ThrowingRock; }, 6));
    EXPECT_FALSE(giant.Get<EnemyMovementController>()->CanMove());
    // Nobody is in the room to throw at: the throw ends with no rock in flight.
    ASSERT_TRUE(StepUntil([&] { return state.GiantTrollState() == GiantTrollState::FollowingRoute; }, 5));
    EXPECT_TRUE(Scenes::FindAll<GiantTrollRock>().empty());
    EXPECT_FALSE(giant.GetInChildren<GiantTrollThrowController>()->HasRock());

    Hit(giant, KillType::Arrow, 2000);
    Step(0.2f);
    ASSERT_EQ(state.GiantTrollState(), GiantTrollState::Dying);
    // Both can still arrive after the fatal hit, from a zone or from an animation already under
    // way. Either would bring the giant back to life if Dying were not locked.
    state.OnThrowTrigger();
    state.AnimationEventEndThrow();
    EXPECT_EQ(state.GiantTrollState(), GiantTrollState::Dying);
    EXPECT_TRUE(state.IsStateLocked());
    EXPECT_TRUE(Plays(giant, "FallOnFace"));

    Network::Destroy(giant);
    Step(0.1f);
    SceneObject& again = SendEnemy(GiantTroll);
    // The pool hands back the same object, which is why state may still be read here. It also
    // means that the lock and the halt of the last death have to be cleared on reuse.
    EXPECT_EQ(&again, &giant);
    EXPECT_EQ(state.GiantTrollState(), GiantTrollState::FollowingRoute);
    EXPECT_FALSE(state.IsStateLocked());
    EXPECT_TRUE(again.Get<EnemyMovementController>()->CanMove());
}

TEST_F(TrollsTest, TheRockFollowsItsArcForTwoSecondsAndOutlivesItsThrower) {
    struct Case {
        float t;
        Vector3 point;
    };
    const Vector3 p0{0, 0, 0};
    const Vector3 p1{0, 20, 10};
    const Vector3 p2{0, 0, 20};
    // Outside 0 to 1, t is held at the ends. At 0.5 the weights are 1/4, 1/2 and 1/4: y is half of
    // 20, and z is half of 10 plus a quarter of 20, so both are 10.
    for (const Case& each : {Case{-1, p0}, {0, p0}, {0.5f, {0, 10, 10}}, {1, p2}, {2, p2}}) {
        EXPECT_THAT(GiantTrollThrowController::GetPointQuadraticBezierCurve(p0, p1, p2, each.t),
                    IsNear(each.point, 1e-4f))
            << each.t;
    }

    SceneObject& giant = SendEnemy(GiantTroll);
    GiantTrollThrowController& thrower = *giant.GetInChildren<GiantTrollThrowController>();
    const Vector3 target = giant.Position() + Axis::Forward * 40;
    thrower.InitializeThrow(target);
    GiantTrollRock& rock = *thrower.RockFractured();
    // A Ref turns false once its object is destroyed, so the end of the test can ask about it
    // where the plain reference could not.
    const Ref<SceneObject> rockObject = rock.Object();
    rock.Launch(nullptr, thrower.KillInfo());
    // The thrower goes right after the launch, so the whole flight and landing run without him.
    Network::Destroy(giant);
    const Ref<ProjectileGiantTrollSoundController> clatter =
        rock.Object().FindChild("Fragments")->Get<ProjectileGiantTrollSoundController>();
    Step(1.5f);
    EXPECT_FALSE(rock.HasLanded());
    // At 1.5 s the rock is still well up on its arc; the next 0.6 s take it past the two seconds
    // of flight.
    EXPECT_GT(rock.Object().Position().y, 7);
    EXPECT_FALSE(clatter->audioSource->IsPlaying()) << "The boulder is whole in its flight";
    Step(0.6f);
    EXPECT_TRUE(rock.HasLanded());
    EXPECT_THAT(rock.Object().FindChild("Fragments")->Position(), IsNear(target, 0.5f));
    // Its pieces, flung apart, clatter on the ground.
    ASSERT_TRUE(StepUntil([&] { return clatter->audioSource->IsPlaying(); }, 1.5f));
    // The clip has to be one of the hit sounds, whichever was picked.
    EXPECT_EQ(std::ranges::count(clatter->hitAudioClips, clatter->audioSource->clip), 1);
    EXPECT_EQ(clatter->audioSource->volume, clatter->hitSoundVolume);
    Step(2.5f);
    // The pieces stay for a while after landing: the rock still exists here and is gone twelve
    // seconds later.
    EXPECT_TRUE(rockObject);
    Step(12);
    EXPECT_FALSE(rockObject) << "The rock and its fragments are gone";
}

TEST_F(TrollsTest, OnTheMobileTierTheBoulderIsOneRockThatVanishesInItsBurst) {
    GameInfoCore::GameQuality = Quality::Mobile;
    const struct BackToPc {
        // Restores the static quality in a destructor, so that it happens even when a failed
        // ASSERT leaves the test early.
        ~BackToPc() { GameInfoCore::GameQuality = Quality::PC; }
    } backToPc;
    SceneObject& giant = SendEnemy(GiantTroll);
    GiantTrollThrowController& thrower = *giant.GetInChildren<GiantTrollThrowController>();
    thrower.InitializeThrow(giant.Position() + Axis::Forward * 40);
    GiantTrollRock& rock = *thrower.RockFractured();
    const Ref<SceneObject> rockObject = rock.Object();
    SceneObject& whole = *rock.Object().FindChild("MobileRock");
    SceneObject& fragments = *rock.Object().FindChild("Fragments");
    rock.Launch(nullptr, thrower.KillInfo());
    Step(1);
    EXPECT_TRUE(whole.IsActive());
    EXPECT_FALSE(fragments.IsActive()) << "One rock flies";
    Step(1.1f);
    // 2.1 s after the launch, just past the flight time, so the burst is caught while it plays.
    ASSERT_TRUE(rock.HasLanded());
    EXPECT_FALSE(whole.IsActive()) << "It is hidden behind its burst";
    EXPECT_TRUE(rock.Object().FindChild("Chips")->Get<ParticleSystem>()->IsPlaying());
    EXPECT_FALSE(fragments.IsActive()) << "and breaks into no pieces";
    Step(3.5f);
    EXPECT_FALSE(rockObject) << "It is gone after the fragments' delay";
}

TEST_F(TrollsTest, TheBoulderRushesFromTheGiantsFistAsHeHurlsIt) {
    SceneObject& giant = SendEnemy(GiantTroll);
    const ProjectileGiantTrollSoundController& heave = *giant.GetInChildren<ProjectileGiantTrollSoundController>();
    giant.Get<GiantTrollStateController>()->SetTrollState(GiantTrollState::ThrowingRock);
    Step(1.5f);
    EXPECT_FALSE(heave.audioSource->IsPlaying()) << "Not while he stoops for it";
    // The sound has to start between 1.5 s and about 3 s after the throw begins, which ties it to
    // the hurl and not to the change of state.
    ASSERT_TRUE(StepUntil([&] { return heave.audioSource->IsPlaying(); }, 1.5f));
    EXPECT_EQ(heave.audioSource->clip, heave.flyAudioClip);
    EXPECT_EQ(heave.audioSource->volume, heave.flyingSoundVolume);
}

/// This client spawns a troll as master, with another player in the room.
class TrollTrustTest : public TrollsTest {
protected:
    // The base leaves the room unentered, because this client must be online before the other one
    // joins.
    TrollTrustTest() : TrollsTest(Room::EnteredLater) {
        EnterOnline();
        second.emplace(OtherPlayer());
        Settle();
    }
    // Optional, because it can be made only in the constructor's body, after EnterOnline.
    std::optional<WireClient> second;
};

TEST_F(TrollTrustTest, NobodyHealsATrollOrKillsItInAnothersName) {
    constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
    // The actor number of the sender, the second client; other is this process's own player.
    const int self = 2;
    const int other = Network::LocalPlayer()->ActorNumber();
    for (const bool isIceCloud : {false, true}) {
        SCOPED_TRACE(isIceCloud);
        SceneObject& troll = SendEnemy(Troll);
        const int view = troll.Get<NetworkView>()->Id();
        // Sends one hit as the second client and lets it arrive. The two messages take their
        // arguments in opposite order, so each needs its own call.
        const auto hit = [&](float damage, int hitter) {
            if (isIceCloud) {
                CallFrom(*second, view, "RPCGetHitTrollIceCloud", hitter, damage);
            } else {
                CallFrom(*second, view, "RPCGetHitTroll", damage, hitter);
            }
            Settle();
        };
        hit(-100, self);
        // NaN compares false with every number, so a plain test for damage below zero would not
        // stop it.
        hit(NotANumber, self);
        hit(std::numeric_limits<float>::infinity(), self);
        EXPECT_EQ(Health(troll), 300);
        hit(100, self);
        EXPECT_EQ(Health(troll), 200);
        hit(200, other);
        EXPECT_EQ(Health(troll), 0);
        // The damage given in another's name still counts, 200 down to 0, but nobody is credited
        // with the kill.
        EXPECT_EQ(troll.Get<EnemyGetKilledController>()->KillerActorNumber, 0);
        Network::Destroy(troll);
        Settle();
    }
}

} // namespace
} // namespace Halvesk
