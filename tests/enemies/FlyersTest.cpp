/*
 * Takes flyers on a small battlefield through wounds, death, falling, freezing and landing, and
 * through calls sent by other clients. SendFlyer sets the quality tier, spawns at the air entrance
 * and has the flyer choose its parts for that tier; the tests then hit it or call its components
 * directly. On the mobile tier a scripted fall brings down the whole flyer and swaps its skin for
 * a carcass, while on the PC tier a ragdoll drops the bones and leaves the root in the air, so the
 * checks look at different objects by tier. Flyers come from a pool, which is why several tests
 * run a second life and look for traces of the first.
 */
#include "archery/arrow/ArrowFlyController.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "content/templates/archery/ArrowTemplates.h"
#include "enemies/Battlefield.h"
#include "enemies/flyers/FlyingEnemyControllers.h"
#include "enemies/flyers/FlyingEnemyReferenceSetter.h"
#include "enemies/flyers/WyvernFall.h"
#include "enemies/freezing/FreezeController.h"
#include "enemies/freezing/FrozenEnemyBreakController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "environment/water/WaterInfo.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/layers/TagType.h"
#include "foundation/pools/PrefabPoolElementController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkView.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {
namespace {

using enum EnemyPoolType;

class FlyersTest : public Battlefield {
protected:
    explicit FlyersTest(Room room = Room::Offline) : Battlefield(room) {}
    // The quality is global and outlives the test, so it is put back here, even when an assertion
    // ended the test early.
    ~FlyersTest() override { GameInfoCore::GameQuality = Quality::PC; }

    /// Sets out on the air route, dressed for the tier.
    SceneObject& SendFlyer(EnemyPoolType type = Wyvern, Quality tier = Quality::PC) {
        // Must come before SetReferences, which chooses by the quality in force. Choosing again at
        // each launch matters for a pooled flyer whose last life was on the other tier.
        GameInfoCore::GameQuality = tier;
        SceneObject& flyer = SendEnemy(type, airEntrance.Get());
        flyer.Get<FlyingEnemyReferenceSetter>()->SetReferences();
        Step(0.5f);
        return flyer;
    }

    // The name must exist under Figure, since the result is dereferenced unchecked. Carcass
    // therefore looks for DeadBody by itself, as only bats have one.
    static SceneObject& Bone(const SceneObject& flyer, std::string_view name) {
        return *flyer.FindChild("Figure")->FindChild(name);
    }
    /// A wyvern's carcass, or the one inside a bat's dead body.
    static SceneObject& Carcass(const SceneObject& flyer) {
        const Ref<SceneObject> dead = flyer.FindChild("Figure")->FindChild("DeadBody");
        return dead ? *dead->FindChild("Carcass") : Bone(flyer, "Carcass");
    }
    static bool IsShattered(const SceneObject& flyer) { return flyer.FindChild("Fragments")->IsActive(); }
    /// Steps until the condition holds, for at most that long.
    static bool StepUntil(const std::function<bool()>& condition, float seconds) {
        // The condition is tested before each step, so one that already holds costs no time, and
        // once more at the end, so that a change in the last tenth of a second still counts. Six
        // seconds make about sixty steps.
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            if (condition()) {
                return true;
            }
            Step(0.1f);
        }
        return condition();
    }
    static FlyingEnemySoundController& Sounds(const SceneObject& flyer) {
        return *flyer.Get<FlyingEnemySoundController>();
    }
};

TEST_F(FlyersTest, AFlyerKilledInTheAirFallsToTheGroundOnEitherTierAndIsClearedAway) {
    for (const Quality tier : {Quality::Mobile, Quality::PC}) {
        SCOPED_TRACE(static_cast<int>(tier));
        SceneObject& wyvern = SendFlyer(Wyvern, tier);
        EXPECT_NEAR(wyvern.Position().y, FlightHeight, 3) << "It flies";
        EXPECT_GT(DistanceCovered(wyvern, 1), 5);
        // Walk is the name of the state that a flyer is in while it flies.
        EXPECT_TRUE(wyvern.GetInChildren<Animator>()->CurrentState(0).Is("Walk"));

        // A wyvern starts with 60 points: this hit leaves 40, and the hit of 40 further down
        // brings it to exactly zero.
        Hit(wyvern, KillType::Arrow, 20);
        Step(0.5f);
        EXPECT_EQ(Health(wyvern), 40);
        EXPECT_GT(DistanceCovered(wyvern, 0.5f), 2) << "A wound does not stop it";

        Hit(wyvern, KillType::Arrow, 40);
        // No step lies between the hit and these checks, so the killer, the death cry and the end
        // of the roar must all be set within the hit itself.
        EXPECT_EQ(wyvern.Get<EnemyGetKilledController>()->KillerActorNumber, Network::LocalPlayer()->ActorNumber());
        EXPECT_TRUE(Sounds(wyvern).deathSoundSource->IsPlaying());
        EXPECT_FALSE(Sounds(wyvern).roarSoundSource->IsPlaying());
        Step(4);
        // The body bone comes down on both tiers, whereas the root does so only on the mobile one.
        SceneObject& body = Bone(wyvern, "Body");
        EXPECT_LT(body.Position().y, 4) << "It lies on the ground";
        if (tier == Quality::Mobile) {
            EXPECT_TRUE(wyvern.GetInChildren<WyvernCrushController>()->HasCrashed());
            EXPECT_FALSE(Bone(wyvern, "Skin").IsActive()) << "The crush hides it";
            EXPECT_TRUE(Bone(wyvern, "Carcass").IsActive()) << "and leaves its carcass lying there";
            EXPECT_LT(wyvern.Position().y, 4);
        } else {
            EXPECT_FALSE(wyvern.GetInChildren<Animator>()->IsEnabled()) << "The ragdoll took over";
            EXPECT_GT(wyvern.Position().y, FlightHeight - 3) << "Only the bones fell";
            auto& ragdoll = *wyvern.GetInChildren<WyvernFallRagdollController>();
            EXPECT_TRUE(ragdoll.AlreadyHit);
            EXPECT_FALSE(ragdoll.BoneRigidbodies().front()->IsKinematic());
            // Together with the four seconds above this makes 8.5 since the killing hit, just past
            // the eight allowed. A kinematic bone is no longer moved by physics, so every bone
            // must be so by then.
            Step(4.5f);
            for (const Ref<RigidBody>& bone : ragdoll.BoneRigidbodies()) {
                EXPECT_TRUE(bone->IsKinematic()) << "It comes to rest within eight seconds";
            }
        }
        ASSERT_TRUE(StepUntil([&] { return !wyvern.IsActive(); }, 12));

        // The same flyer, from the pool, flies and falls again.
        ASSERT_EQ(&SendFlyer(Wyvern, tier), &wyvern);
        // Death changed the skin, the carcass, the bones and the animator, one set on each tier,
        // so a reused flyer must have all of them restored.
        EXPECT_TRUE(Bone(wyvern, "Skin").IsActive());
        EXPECT_FALSE(Bone(wyvern, "Carcass").IsActive());
        EXPECT_NEAR(Bone(wyvern, "Body").Position().y, FlightHeight, 3);
        EXPECT_TRUE(wyvern.GetInChildren<Animator>()->IsEnabled());
        // Sent away by hand, so that it is not still flying when the next tier begins.
        Network::Destroy(wyvern);
        Step(0.1f);
    }
}

TEST_F(FlyersTest, ABatFromThePoolLiesWhereItFellInEachLife) {
    // Shot down early, then late in its flight: two places far apart.
    const SceneObject* earlier = nullptr;
    for (const float flown : {0.0f, 3.0f}) {
        SCOPED_TRACE(flown);
        SceneObject& bat = SendFlyer(BatBig_Regular, Quality::Mobile);
        if (earlier) {
            ASSERT_EQ(&bat, earlier) << "The same bat, from the pool";
        }
        earlier = &bat;
        Step(flown);
        EXPECT_FALSE(Carcass(bat).IsActive());
        Hit(bat, KillType::Arrow, 1000);
        // Waits for the crash itself and not for a fixed time, as the fall may take longer or
        // shorter; the short step after it lets the carcass appear.
        ASSERT_TRUE(StepUntil([&] { return bat.GetInChildren<WyvernCrushController>()->HasCrashed(); }, 6));
        Step(0.1f);
        ASSERT_TRUE(Carcass(bat).IsActive());
        // Flat leaves the height out, so only the place on the ground is compared. A carcass left
        // from the first life would lie about three seconds of flight away.
        EXPECT_LT(Distance(Flat(Carcass(bat).Position()), Flat(bat.Position())), 2) << "under the bat, where it struck";
        EXPECT_LT(Carcass(bat).Position().y, 4) << "on the ground";
        // The bat must be back in the pool before the next turn, which asserts that it gets the
        // same object.
        ASSERT_TRUE(StepUntil([&] { return !bat.IsActive(); }, 12));
    }
}

TEST_F(FlyersTest, IceFallsAndShattersOnceWhereItLandsOrWhereAnArrowStrikesIt) {
    for (const Quality tier : {Quality::Mobile, Quality::PC}) {
        SCOPED_TRACE(static_cast<int>(tier));
        SceneObject& landing = SendFlyer(BatBig_Regular, tier);
        Hit(landing, KillType::FreezingArrow, 25);
        Step(0.2f);
        ASSERT_TRUE(landing.Get<FreezeController>()->IsFrozen());
        EXPECT_EQ(landing.Get<EnemyGetKilledController>()->KillerActorNumber, Network::LocalPlayer()->ActorNumber());
        // Freezing takes all the health at once, but the bursting waits for the ground, so death
        // and shattering are checked separately.
        EXPECT_EQ(Health(landing), 0);
        EXPECT_FALSE(IsShattered(landing));
        ASSERT_TRUE(StepUntil([&] { return IsShattered(landing); }, 6)) << "It bursts on the ground";
        EXPECT_LT(Bone(landing, "Body").Position().y, 5);
        // Gives a carcass time to appear, so that its absence means something.
        Step(0.5f);
        EXPECT_FALSE(Carcass(landing).IsActive()) << "Burst ice leaves no carcass";

        // A frozen flyer is dead to the hit router: what flies into its ice, such as an arrow, shatters it.
        SceneObject& struck = SendFlyer(Wyvern, tier);
        Hit(struck, KillType::FreezingArrow, 25);
        Step(0.1f);
        // The stone starts 1.45 above the hull's centre, and its radius of 0.3 puts its underside
        // 1.15 above it. At 20 units a second it gets there in about 0.06 seconds, far inside the
        // one second allowed.
        SceneObject& stone = NewObject("Stone", struck.FindChild("IceHull")->Position() + Axis::Up * 1.45f);
        stone.Add<Collider>(SphereShape{0.3f});
        auto& flight = stone.Add<RigidBody>();
        // Swept collision follows the path between physics steps, so that the fast stone cannot
        // skip past the ice.
        flight.collisionMode = CollisionMode::Swept;
        flight.velocity = Axis::Down * 20;
        ASSERT_TRUE(StepUntil([&] { return IsShattered(struck); }, 1));
        EXPECT_FALSE(Bone(struck, "Skin").IsActive());
        // Only the height tells a burst in the air from one on the ground, which would also leave
        // the fragments showing.
        EXPECT_GT(Bone(struck, "Body").Position().y, FlightHeight - 5) << "It burst in the air";
        // Both flyers must be gone before the next tier starts, or the first ones would still be
        // about while new ones are sent.
        ASSERT_TRUE(StepUntil([&] { return !struck.IsActive() && !landing.IsActive(); }, 25));
    }
}

TEST_F(FlyersTest, OnThePcTierArrowsRideTheBonesTheyStruckAndIceFallsStiffAsOneStatue) {
    SceneObject& wyvern = SendFlyer(Wyvern, Quality::PC);
    // Held still so that the arrow comes down on the very spot of the wing it was aimed at.
    wyvern.Get<EnemyMovementController>()->SetCanMove(false);
    auto& ragdoll = *wyvern.GetInChildren<WyvernFallRagdollController>();
    SceneObject& wing = Bone(wyvern, "LeftWing");
    SceneObject& arrow = *Network::Instantiate(ArrowTemplate().Name());
    // The spot is given in the wing's own space and then raised by 6 along the world's up, so the
    // arrow drops straight onto it however the wing is turned. At 100 units a second that takes
    // about 0.06 seconds, and the rest of the step is left for attaching.
    arrow.SetPose({wing.TransformPoint({-1.6f, 0, -0.6f}) + Axis::Up * 6, Euler(0, 0, -90)});
    arrow.Get<ArrowFlyController>()->ShootArrow(Axis::Down * 100);
    Step(0.8f);
    const Ref<SceneObject> bone = arrow.Parent();
    ASSERT_TRUE(bone);
    // The arrow must hang on a bone that the ragdoll moves; on any other part of the figure it
    // would stay behind when the bones fall.
    EXPECT_EQ(std::ranges::count(ragdoll.BoneRigidbodies(), bone->Get<RigidBody>()), 1) << bone->Path();
    EXPECT_NEAR(Distance(arrow.Position(), bone->Position()), 1, 0.05f) << "Its tip sits in the bone";
    EXPECT_FALSE(arrow.Get<WyvernAttacher>()->IsEnabled());

    // The angle between two bones stays the same when the whole body turns and changes only when
    // the joints between them bend. That is how a stiff statue can turn and still pass.
    const auto bend = [&](std::string_view from, std::string_view to) {
        return Angle(Bone(wyvern, from).Rotation(), Bone(wyvern, to).Rotation());
    };
    Hit(wyvern, KillType::FreezingArrow, 25);
    // Measured after the freezing hit, because until then the flight animation is still moving the
    // wings and neck.
    const float wingBend = bend("Body", "LeftWing");
    const float neckBend = bend("Chest", "Neck");
    const Quaternion turned = Bone(wyvern, "Body").Rotation();
    Step(0.6f);
    EXPECT_LT(Bone(wyvern, "Body").Position().y, FlightHeight - 1) << "It falls";
    EXPECT_NEAR(bend("Body", "LeftWing"), wingBend, 1) << "Ice does not bend";
    EXPECT_NEAR(bend("Chest", "Neck"), neckBend, 1);
    EXPECT_GT(Angle(Bone(wyvern, "Body").Rotation(), turned), 5) << "The statue turns slowly as it falls";
    EXPECT_FALSE(ragdoll.AlreadyHit) << "No blow sets its limbs tumbling";
    EXPECT_NEAR(Distance(arrow.Position(), bone->Position()), 1, 0.05f) << "The arrow falls with it";
    ASSERT_TRUE(StepUntil([&] { return IsShattered(wyvern); }, 6)) << "It bursts on the ground";
}

TEST_F(FlyersTest, ShatterSoundsTakeTurnsAndSpellsWoundAsArrowsDo) {
    SceneObject& bat = SendFlyer(BatDemon_Regular);
    FlyingEnemySoundController& sounds = Sounds(bat);
    // With fewer than two clips the number could not change from one shatter to the next.
    ASSERT_GE(sounds.freezeDeathClips.size(), 2U);
    int last = sounds.RandomFreezeDeathSoundNumber();
    for (int shatter = 0; shatter < 6; ++shatter) {
        sounds.PlayWyvernFreezeDeathSound();
        EXPECT_NE(sounds.RandomFreezeDeathSoundNumber(), last);
        last = sounds.RandomFreezeDeathSoundNumber();
    }
    // With a single clip there is no other number to move on to. Choosing must still come to an
    // end and give 0 again.
    sounds.freezeDeathClips.resize(1);
    sounds.PlayWyvernFreezeDeathSound();
    sounds.PlayWyvernFreezeDeathSound();
    EXPECT_EQ(sounds.RandomFreezeDeathSoundNumber(), 0);
    EXPECT_EQ(sounds.freezeDeathSoundSource->volume, FlyingEnemySoundController::iceExplosionVolume);

    // This bat has 20 points: the first 15 leave 5, and the second 15 stop at zero instead of
    // going to -10.
    Hit(bat, KillType::Simple, 15);
    Step(0.1f);
    EXPECT_EQ(Health(bat), 5);
    Hit(bat, KillType::Simple, 15);
    Step(0.1f);
    EXPECT_EQ(Health(bat), 0);
    EXPECT_TRUE(bat.GetInChildren<FallController>()->IsFalling);
}

TEST_F(FlyersTest, ALandingSplashesByTheSizeOfTheWaterOrRaisesDustOnceAfterDeath) {
    SceneObject& bat = SendFlyer(BatDemon_Regular);
    auto& effect = *bat.GetInChildren<WyvernFallEffect>();
    std::vector<std::string> splashes;
    // The maker runs each time an instance is created, not when the template is made, so the list
    // holds the splashes in the order they appeared. The name is captured by value because the
    // maker runs after this lambda has returned.
    const auto splash = [&splashes](std::string name) {
        return Template(name, [&splashes, name](SceneObject& root) {
            root.Add<PrefabPoolElementController>();
            splashes.push_back(name);
        });
    };
    effect.waterSplashPrefab = splash("BigSplash");
    effect.smallWaterSplashPrefab = splash("SmallSplash");
    const auto water = [&](WaterSize size) -> Collider& {
        SceneObject& pond = NewObject("Pond");
        SetTag(pond, TagType::Water);
        pond.Add<WaterInfo>().WaterSize = size;
        return pond.Add<Collider>();
    };
    const auto ground = [&](TagType tag) -> Collider& {
        SceneObject& land = NewObject("Land");
        SetTag(land, tag);
        return land.Add<Collider>();
    };

    // Contacts are handed straight to the effect, without physics, so the test decides what is
    // touched and in which order.
    effect.TriggerEntered(water(WaterSize::Big));
    EXPECT_TRUE(splashes.empty()) << "Nothing before its death";
    bat.Get<HealthStateController>()->SetCurrentHealthPoints(0);
    // The value 7 is no known size: it logs a message, falls back to the big splash and uses up
    // the one contact of this life. The small water after it therefore adds nothing.
    effect.TriggerEntered(water(static_cast<WaterSize>(7)));
    EXPECT_EQ(Logged("Unhandled water size 7, using default one"), 1);
    effect.TriggerEntered(water(WaterSize::Small));
    EXPECT_EQ(splashes, std::vector<std::string>{"BigSplash"}) << "Only the first contact counts";

    // Later lives, each coming down on water and then on the shore.
    for (const auto& [first, expected] : {std::pair{WaterSize::Small, "SmallSplash"}, {WaterSize::Big, "BigSplash"}}) {
        splashes.clear();
        // Switching the effect off and on starts a new life and lets it react to a first contact
        // again. The health goes to 1 and back to 0 because it answers only once the flyer is
        // dead.
        effect.SetEnabled(false);
        effect.SetEnabled(true);
        bat.Get<HealthStateController>()->SetCurrentHealthPoints(1);
        bat.Get<HealthStateController>()->SetCurrentHealthPoints(0);
        effect.TriggerEntered(water(first));
        effect.TriggerEntered(ground(TagType::Terrain));
        EXPECT_EQ(splashes, std::vector<std::string>{expected});
    }
    effect.SetEnabled(false);
    effect.SetEnabled(true);
    bat.Get<HealthStateController>()->SetCurrentHealthPoints(1);
    bat.Get<HealthStateController>()->SetCurrentHealthPoints(0);
    ParticleSystem& dust = *effect.dustParticlesList.front();
    EXPECT_FALSE(dust.IsPlaying());
    effect.TriggerEntered(ground(TagType::Wall));
    EXPECT_FALSE(dust.IsPlaying()) << "A wall raises no dust";
    // The wall before it must not use up the single contact, or this ground would raise no dust.
    effect.TriggerEntered(ground(TagType::Ground));
    EXPECT_TRUE(dust.IsPlaying());
}

/// This client spawns the flyer as master, with two other players in the room.
class FlyersTrustTest : public FlyersTest {
protected:
    // This client enters first and becomes master, so the others get the actor numbers 2 and 3
    // that the tests rely on. Settle lets the joining traffic arrive before a test begins.
    FlyersTrustTest() : FlyersTest(Room::EnteredLater) {
        EnterOnline();
        second.emplace(OtherPlayer());
        third.emplace(OtherPlayer());
        Settle();
    }

    // Optional, because the clients can be created only after EnterOnline has run in the
    // constructor's body.
    std::optional<WireClient> second;
    std::optional<WireClient> third;
};

TEST_F(FlyersTrustTest, NobodyButTheMasterSilencesAFlyerAndNoHitHealsItOrKillsInAnothersName) {
    SceneObject& wyvern = SendFlyer();
    const int view = wyvern.Get<NetworkView>()->Id();
    FlyingEnemySoundController& sounds = Sounds(wyvern);
    ASSERT_TRUE(sounds.roarSoundSource->IsPlaying());
    // The second client is not the master, so neither of its sound calls may change what is heard
    // here.
    CallFrom(*second, view, "RpcStopRoarSound");
    CallFrom(*second, view, "RpcPlayWyvernDeathSound");
    // Taking away a negative damage would add health: 60 - (-10) is 70. NaN would be worse, since
    // every comparison with it is false and a test for zero health would never hold.
    for (const float damage :
         {-10.0f, std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
        CallFrom(*second, view, "RPCGetHitWyvernArrow", damage, 2, Vector3{});
    }
    // Here the damage is valid and only the vector is not, so each argument has to be checked by
    // itself.
    CallFrom(*second, view, "RPCGetHitWyvernArrow", 10.0f, 2, Vector3{std::numeric_limits<float>::quiet_NaN(), 0, 0});
    CallFrom(*second, view, "RPCGetHitWyvernFreezingArrow", 2, Vector3{std::numeric_limits<float>::infinity(), 0, 0});
    Settle();
    EXPECT_TRUE(sounds.roarSoundSource->IsPlaying());
    EXPECT_FALSE(sounds.deathSoundSource->IsPlaying());
    EXPECT_EQ(Health(wyvern), 60);
    EXPECT_FALSE(wyvern.Get<FreezeController>()->IsFrozen());

    // The second client names actor 3 as the hitter. The damage still counts, 60 - 60 = 0, but the
    // kill is credited to neither 2 nor 3, and the killer stays 0.
    CallFrom(*second, view, "RPCGetHitWyvernArrow", 60.0f, 3, Vector3{});
    Settle();
    EXPECT_EQ(Health(wyvern), 0);
    EXPECT_EQ(wyvern.Get<EnemyGetKilledController>()->KillerActorNumber, 0);
}

TEST_F(FlyersTrustTest, TheHitterHearsItsOwnKillOnceAndAReusedFlyerCriesAgainForIt) {
    SceneObject& wyvern = SendFlyer();
    const int view = wyvern.Get<NetworkView>()->Id();
    // With the mastership handed over, this client's next hit is only a prediction, and the second
    // client's sound calls now come from the master.
    Network::SetMaster(Network::FindPlayer(2));
    Settle();
    FlyingEnemySoundController& sounds = Sounds(wyvern);

    Hit(wyvern, KillType::Arrow, 100);
    EXPECT_TRUE(sounds.deathSoundSource->IsPlaying()) << "Its own prediction";
    EXPECT_FALSE(sounds.IsPlayingRpcSounds);
    // Stopped by hand, so that a cry heard later can only come from the master's call.
    sounds.deathSoundSource->Stop();
    CallFrom(*second, view, "RpcPlayWyvernDeathSound");
    Settle();
    EXPECT_FALSE(sounds.deathSoundSource->IsPlaying()) << "Not the master's as well";

    sounds.ResetElement();
    EXPECT_TRUE(sounds.IsPlayingRpcSounds) << "Reset here too, though this client is not the master";
    // The same call that was ignored above is played now, because the reset has turned
    // IsPlayingRpcSounds on again.
    CallFrom(*second, view, "RpcPlayWyvernDeathSound");
    Settle();
    EXPECT_TRUE(sounds.deathSoundSource->IsPlaying());
}

TEST_F(FlyersTest, AnUnknownTierLeavesTheFlyerAsItWas) {
    SceneObject& wyvern = SendFlyer(Wyvern, Quality::Mobile);
    auto& kill = *wyvern.Get<FlyingEnemyArrowKilledController>();
    // Kept to compare identity afterwards: the flyer must still hold this same object, not merely
    // one of the same kind.
    const Ref<FallController> fall = kill.FallController();
    // The value 5 matches no tier, so SetReferences logs one message and leaves the mobile choice
    // in place.
    GameInfoCore::GameQuality = static_cast<Quality>(5);
    wyvern.Get<FlyingEnemyReferenceSetter>()->SetReferences();
    EXPECT_EQ(kill.FallController(), fall);
    EXPECT_EQ(Logged("Undefined game quality !!!"), 1);
}

} // namespace
} // namespace Halvesk
