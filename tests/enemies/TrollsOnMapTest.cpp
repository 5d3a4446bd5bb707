/*
 * Sends trolls and giants along the roads of real maps and checks what they do to players, and
 * what a second process sees of it. A test starts a match, calls ClearField to silence the waves,
 * and then places its own enemy with SendTowardsPlatform, a few steps before the attack place.
 * TrollsTogetherTest does the same as host, with a guest process beside it. There time has to
 * advance through the party, and the guest's view is read by asking its process for objects and
 * log lines.
 */
#include "archery/hits/BodyMarkers.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "devtools/TesterMenu.h"
#include "enemies/axes/AxeController.h"
#include "enemies/giants/GiantTrollStateController.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/RandomRouteSpawner.h"
#include "enemies/spawning/SpawnController.h"
#include "enemies/trolls/TrollAnimatorController.h"
#include "enemies/trolls/TrollAttackController.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "player/death/PlayerDeathController.h"
#include "player/teleport/TeleportCollider.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "support/PlayerActs.h"

namespace Halvesk {
namespace {

/// A real match whose waves are held back, so that the test sends the trolls.
class TrollsOnMapTest : public GameTest {
protected:
    // Used only as a tool to create an enemy of a chosen type at a chosen point; its own waves
    // stay paused.
    static RandomRouteSpawner& Spawner() {
        return *SpawnController::Instance()->EnemySpawners[0].As<RandomRouteSpawner>();
    }
    static PlayerControllerCore& Player(int actor = 1) {
        return *PlayersManager::Instance()->GetPlayerControllerByActorNumber(actor);
    }
    // Dereferenced at once, so the map in play must hold an attack place.
    static TrollAttackPlaceInfo& Place() { return *Scenes::Find<TrollAttackPlaceInfo>(); }

    static void ClearField() {
        // Paused before the field is emptied, or new enemies could follow those destroyed here.
        SpawnController::Instance()->PauseSpawningEnemies();
        for (const Ref<EnemyInfo>& enemy : Scenes::FindAll<EnemyInfo>()) {
            Network::Destroy(enemy->Object());
        }
    }

    /// Two points before the standing point, on a road that leads past it.
    static SceneObject& SendTowardsPlatform(EnemyPoolType type) {
        Ref<RoutePoint> start = Place().StandingRoutePoint();
        // Points know only their successors, so each step back scans them all for one that leads
        // to start. Where roads join, the first one found wins. If none leads there, start stays
        // as it is and the enemy sets out nearer to the platform.
        for (int back = 0; back < 2; ++back) {
            for (const Ref<RoutePoint>& point : RoutePoint::AllRoutePoints()) {
                if (std::ranges::count(point->allNextRoutePoints, start) > 0) {
                    start = point;
                    break;
                }
            }
        }
        return *Spawner().InstantiateEnemy(*start, type);
    }

    void StandOn(const TeleportCollider& platform) {
        // Nothing is shot when the player already stands there, so a test may call this whatever
        // platform the match began on.
        if (LocalPlayer().ActualTeleportPlatform() != &platform) {
            ShootAtPlatform(*this, platform);
            // A fatal assertion needs a function that returns void, which is why this helper
            // reports nothing to its caller.
            ASSERT_TRUE(StepUntil([&] { return LocalPlayer().ActualTeleportPlatform() == &platform; }, 10));
        }
    }

    static TrollAttackState StateOf(const SceneObject& troll) {
        return troll.GetInChildren<TrollAttackController>()->TrollAttackState();
    }
};

TEST_F(TrollsOnMapTest, ATrollLeavesItsRoadOnceToSmashThoseOnThePlatformBesideIt) {
    StartMatch();
    ClearField();
    StandOn(*Place().TargetPlatform());
    SceneObject& troll = SendTowardsPlatform(EnemyPoolType::Troll);

    // The 40 s cover the walk from two points back. The waits after it check the order of the
    // attack: shout, strike, death, and back to the road.
    ASSERT_TRUE(StepUntil([&] { return StateOf(troll) == TrollAttackState::ShoutingBeforeAttack; }, 40));
    const Vector3 forward = Flat(troll.Forward());
    const Vector3 toPlatform = Flat(Place().TargetPoint()->Position() - troll.Position());
    EXPECT_LT(Angle(forward, toPlatform), 5);
    // The shout alone must not kill; the player dies only once the state is Attacking.
    EXPECT_FALSE(Player().IsPlayerDead());
    ASSERT_TRUE(StepUntil([&] { return StateOf(troll) == TrollAttackState::Attacking; }, 4));
    ASSERT_TRUE(StepUntil([] { return Player().IsPlayerDead(); }, 3));
    ASSERT_TRUE(StepUntil([&] { return StateOf(troll) == TrollAttackState::FollowingRoute; }, 3));

    const Vector3 stood = troll.Position();
    Step(10);
    EXPECT_GT(Distance(stood, troll.Position()), 15) << "It walks on along its road";
    // Still on its route after ten seconds, and with a single death logged: the attack happens
    // once and the troll doesn't turn back.
    EXPECT_EQ(StateOf(troll), TrollAttackState::FollowingRoute);
    EXPECT_EQ(Logged("Player died"), 1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TrollsOnMapTest, ATrollPassesAnEmptyPlatformAndSparesAPlayerWhoDiedDuringItsShout) {
    StartMatch();
    ClearField();
    TeleportCollider& target = *Place().TargetPlatform();
    // Any platform but the target will do: 2 if the target is 1, otherwise 1.
    StandOn(Platform(target.Id() == 1 ? 2 : 1));
    SceneObject& passer = SendTowardsPlatform(EnemyPoolType::Troll);
    // The state is sampled every second, since a look at the end alone could miss an attack that
    // had begun and finished.
    for (int second = 0; second < 15; ++second) {
        Step(1);
        // It may roar at the trigger that it passes, but never leaves the road.
        ASSERT_THAT(StateOf(passer), testing::AnyOf(TrollAttackState::FollowingRoute, TrollAttackState::FirstShouting));
    }
    // Removed before the player steps onto the target, so that only the next troll can react to
    // him.
    Network::Destroy(passer);

    StandOn(target);
    SceneObject& troll = SendTowardsPlatform(EnemyPoolType::BlackTroll);
    ASSERT_TRUE(StepUntil([&] { return StateOf(troll) == TrollAttackState::ShoutingBeforeAttack; }, 40));
    // This death is the one that the log may count. A blow that still fell on the dead player
    // would make it two.
    LocalPlayer().PlayerDeathController()->Die({.KillType = KillType::Simple, .KillMessage = "struck by lightning"});
    ASSERT_TRUE(StepUntil([&] { return StateOf(troll) == TrollAttackState::FollowingRoute; }, 4));
    Step(3);
    EXPECT_EQ(Logged("Player died"), 1);
    EXPECT_TRUE(troll.Get<EnemyMovementController>()->CanMove());

    // Killed while it shouts or strikes, it stops there and then.
    SceneObject& last = SendTowardsPlatform(EnemyPoolType::Troll);
    // Set by hand, so this troll shouts where it was sent, without first walking to the platform.
    last.GetInChildren<TrollAttackController>()->SetTrollAttackState(TrollAttackState::ShoutingBeforeAttack);
    Step(0.5f);
    last.Get<HealthStateController>()->SetCurrentHealthPoints(0);
    last.Get<EnemyGetKilledController>()->GetKilled({.KillType = KillType::Arrow});
    Step(0.1f);
    // Taken a tenth of a second after the kill; in the next three seconds the body may drift by no
    // more than 0.01.
    const Vector3 fell = last.Position();
    Step(3);
    EXPECT_THAT(last.Position(), IsNear(fell, 0.01f));
    EXPECT_TRUE(last.GetInChildren<TrollAnimatorController>()->IsDead());
    EXPECT_FALSE(last.GetInChildren<TrollAttackController>()->CanAttack());
}

TEST_F(TrollsOnMapTest, AnAxeFliesOnThroughTheZonesAcrossTheRoadsThatOnlyBodiesEnter) {
    StartMatch();
    ClearField();
    std::vector<Ref<SceneObject>> zones;
    for (const Ref<ThrowRockTrigger>& zone : Scenes::FindAll<ThrowRockTrigger>()) {
        zones.push_back(zone->Object());
    }
    // Shout zones are known only by the tag on the collider's object, whereas rock zones have a
    // component to search for.
    for (const Ref<Collider>& trigger : Scenes::FindAll<Collider>()) {
        if (trigger->Object().tag == TrollShoutTriggerer::trollShoutTriggerTag) {
            zones.push_back(trigger->Object());
        }
    }
    // Without this the loop below would pass on a map where no zone was found.
    ASSERT_GE(zones.size(), 3U);
    for (const Ref<SceneObject>& zone : zones) {
        // Thrown along the road through the middle of the zone, as an orc's axe at a player above it may be.
        const Vector3 from = zone->Position() - zone->Forward() * 2;
        SceneObject& axe = *Network::InstantiateRoomObject("OrcAxe", from);
        axe.Get<AxeController>()->SetThrowDirection(zone->Forward());
        Step(0.2f);
        // The axe starts 2 units before the middle of the zone, so more than 3.5 puts it at least
        // 1.5 beyond. One stopped at the near side or in the middle would have covered 2 at most.
        EXPECT_GT(Dot(axe.Position() - from, zone->Forward()), 3.5f) << zone->name << " stopped it";
        Network::Destroy(axe);
    }
}

/// Two players in their own processes, with the real server.
class TrollsTogetherTest : public TrollsOnMapTest {
protected:
    // Has to run before Join. Including this process in the party lets the party's steps drive it,
    // and Start is clicked only once the menu has shown it.
    void Host(Party& party, const std::string& map) {
        Launch({"--server", party.server.Address(), "--launch", "DirectLaunch:" + map, "--group", "9"});
        party.Include(*this);
        ASSERT_TRUE(party.StepUntil([this] { return Logged("state: Menu") > 0 && HasButton("Start"); }));
        party.Step(1);
        Click("Start");
    }

    static DriverProcess& Join(Party& party, const std::string& map) {
        // The same map and group as the host's, so that both end up in one match.
        DriverProcess& guest = party.Add("Guest", {"--launch", "DirectLaunch:" + map, "--group", "9"});
        party.pace = 0.3f;
        // Waits for both sides: the guest says that it is playing, and this process counts two
        // players. It can't be a fatal assertion, because the function returns a reference. The
        // pace is 0.3 for this wait and the two seconds after it, then 0.1 for the test.
        EXPECT_TRUE(party.StepUntil(
            [&] { return guest.Logged("state: Playing") > 0 && PlayersManager::Instance()->players.size() == 2; }, 60));
        party.Step(2);
        party.pace = 0.1f;
        return guest;
    }
};

TEST_F(TrollsTogetherTest, BothSeeTheTrollThatTheGuestKillsFallAndGo) {
    Party party;
    Host(party, "ElvenTown");
    DriverProcess& guest = Join(party, "ElvenTown");
    ClearField();
    SceneObject& troll = SendTowardsPlatform(EnemyPoolType::Troll);
    // Held still, so that the head is where the guest reported it when his arrow arrives, and the
    // troll doesn't go on to attack.
    troll.Get<EnemyMovementController>()->SetCanMove(false);
    const int view = troll.Get<NetworkView>()->Id();
    ASSERT_TRUE(party.StepUntil([&] {
        const std::vector<FoundObject> seen = guest.Find("TrollAttackController");
        // The view id is shared by both processes, so a match proves that the guest's only troll
        // is this one.
        return seen.size() == 1 && seen[0].viewId == view;
    }));
    // Low enough for the single arrow below to kill.
    troll.Get<HealthStateController>()->SetCurrentHealthPoints(20);
    party.Step(1);

    // Asks the guest anew on each call. It throws once no head is left, so the fall has to be
    // measured before the body is removed.
    const auto headHeight = [&guest] { return guest.Find("HeadshotController").at(0).position.y; };
    const float standing = headHeight();
    // Two units below the head, so the arrow is meant for the body.
    guest.Shoot(guest.Find("HeadshotController").at(0).position + Axis::Down * 2);
    ASSERT_TRUE(party.StepUntil([&] { return troll.GetInChildren<TrollAnimatorController>()->IsDead(); }, 5));
    // The guest is actor 2, having joined after the host.
    EXPECT_EQ(troll.Get<EnemyGetKilledController>()->KillerActorNumber, 2);
    party.Step(2);
    EXPECT_LT(headHeight(), standing - 3) << "The guest sees it fall";
    EXPECT_TRUE(party.StepUntil([&] { return guest.Find("TrollAttackController").empty(); }, 15));
    EXPECT_TRUE(guest.Errors().empty());
}

TEST_F(TrollsTogetherTest, AGuestKillsTheGiantWithAnArrowToItsHead) {
    Party party;
    Host(party, "HumanCastle");
    DriverProcess& guest = Join(party, "HumanCastle");
    ClearField();
    TesterMenu::IsPlayerImmortal = true;
    // It throws no rocks, which would kill the guest in his own process.
    for (const Ref<ThrowRockTrigger>& zone : Scenes::FindAll<ThrowRockTrigger>()) {
        zone->Object().SetActive(false);
    }
    SceneObject& giant = SendTowardsPlatform(EnemyPoolType::GiantTroll);
    giant.Get<EnemyMovementController>()->SetCanMove(false);
    const int view = giant.Get<NetworkView>()->Id();
    ASSERT_TRUE(party.StepUntil([&] {
        const std::vector<FoundObject> seen = guest.Find("GiantTrollStateController");
        return seen.size() == 1 && seen[0].viewId == view;
    }));
    party.Step(3);
    // The guest aims at the head where his own copy of the giant has it, some five units above the ground: the first
    // arrow wounds it, and once it is nearly spent the next kills it.
    HealthStateController& health = *giant.Get<HealthStateController>();
    const auto shootAtItsHead = [&] {
        const std::vector<FoundObject> heads = guest.Find("HeadshotController");
        // Exactly one head, or the arrow might go to some other enemy.
        ASSERT_EQ(heads.size(), 1U);
        guest.Shoot(heads[0].position);
    };
    shootAtItsHead();
    // Any loss of health will do: this shows that the first arrow reached the host's giant,
    // whatever damage a head shot does.
    EXPECT_TRUE(party.StepUntil([&] { return health.CurrentHealthPoints() < health.FullHealthPoints(); }, 5));
    health.SetCurrentHealthPoints(20);
    party.Step(1);
    shootAtItsHead();
    ASSERT_TRUE(party.StepUntil([&] { return health.CurrentHealthPoints() <= 0; }, 5));
    EXPECT_EQ(giant.Get<EnemyGetKilledController>()->KillerActorNumber, 2);
    EXPECT_TRUE(party.StepUntil([&] { return guest.Find("GiantTrollStateController").empty(); }, 30))
        << "The guest sees it go";
    EXPECT_TRUE(guest.Errors().empty());
    // The flag is static, so it would otherwise carry over into the next test of this process.
    TesterMenu::IsPlayerImmortal = false;
}

TEST_F(TrollsTogetherTest, TheGiantsRocksLandOnTheSamePlatformsOnBothScreens) {
    Party party;
    Host(party, "HumanCastle");
    DriverProcess& guest = Join(party, "HumanCastle");
    ClearField();
    TesterMenu::IsPlayerImmortal = true;
    // Puts the guest on platform 1, so that the landings compared below can differ between
    // platforms.
    ShootAtPlatform(guest, Platform(1));
    party.Step(3);

    SceneObject& giant = SendTowardsPlatform(EnemyPoolType::GiantTroll);
    giant.Get<EnemyMovementController>()->SetCanMove(false);
    GiantTrollStateController& state = *giant.Get<GiantTrollStateController>();
    constexpr int Throws = 4;
    for (int thrown = 0; thrown < Throws; ++thrown) {
        party.Step(1);
        state.SetTrollState(GiantTrollState::ThrowingRock);
        // Compared with ==, so a throw that landed twice would overshoot the count and time out.
        // The next throw waits until both processes have logged this one.
        ASSERT_TRUE(party.StepUntil([&] { return Logged("A giant's rock lands") == thrown + 1; }, 10));
        ASSERT_TRUE(party.StepUntil([&] { return guest.Logged("A giant's rock lands") == thrown + 1; }, 5));
    }
    for (const std::string platform : {"0", "1"}) {
        // If the host logs three landings on 0 and one on 1, the guest must log the same three and
        // one.
        EXPECT_EQ(Logged("lands on platform " + platform), guest.Logged("lands on platform " + platform)) << platform;
    }
    EXPECT_TRUE(guest.Errors().empty());
    TesterMenu::IsPlayerImmortal = false;
}

} // namespace
} // namespace Halvesk
