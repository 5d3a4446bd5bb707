/*
 * Plays flyers on the real ElvenTown map, first alone and then with a guest in a process of its
 * own. A test gets into a match, clears the field so that wave enemies cannot upset the counts,
 * and sends its own flyers along the first route of the spawner named Flyers. Each flyer is then
 * left to fly or held still to be killed, and its height, splashes, gate cost or killer is
 * checked. In the shared tests this process reads the flyer's components directly, while the guest
 * is asked what it finds in its own scene, so the two views can be compared by network id.
 */
#include "archery/arrow/ArrowAudioController.h"
#include "archery/arrow/ArrowFlyController.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "content/sounds/archery/ArcherySounds.h"
#include "content/templates/archery/ArrowTemplates.h"
#include "coop/gate/GateController.h"
#include "enemies/flyers/FlyingEnemyControllers.h"
#include "enemies/flyers/FlyingEnemyReferenceSetter.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/RandomRouteSpawner.h"
#include "enemies/spawning/SpawnAreaChoosers.h"
#include "enemies/spawning/SpawnController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/pools/PrefabPoolElementAfterTimeDestroyer.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkView.h"
#include "player/PlayersManager.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "support/PlayerActs.h"
#include "support/WaveParty.h"

namespace Halvesk {
namespace {

/// A real match whose waves are held back, so that the test sends the flyers.
class FlyersOnMapTest : public GameTest {
protected:
    static Ref<RandomRouteSpawner> FlyersSpawner() {
        // The object's name decides, since other route spawners may share the type. Null means
        // that no spawner has the name, and SendFlyer needs a result that is not null.
        for (const auto& spawner : SpawnController::Instance()->EnemySpawners) {
            if (const Ref<RandomRouteSpawner> random = spawner.As<RandomRouteSpawner>();
                random && random->Object().name == "Flyers") {
                return random;
            }
        }
        return nullptr;
    }

    static void ClearField() {
        // Pausing comes before the sweep: an enemy spawned behind it would stay on the field, and
        // the guest searches below expect exactly one flyer.
        SpawnController::Instance()->PauseSpawningEnemies();
        for (const Ref<EnemyInfo>& enemy : Scenes::FindAll<EnemyInfo>()) {
            Network::Destroy(enemy->Object());
        }
    }

    /// From the far end of an air route, or from the point that far along it.
    static SceneObject& SendFlyer(EnemyPoolType type, int pointsOn = 0) {
        // The first area of the first spawn data is taken instead of a random one, so that each
        // run starts from the same point.
        Ref<RoutePoint> start = FlyersSpawner()
                                    ->spawnAreaChooser->EnemySpawnDatas()
                                    .at(0)
                                    .spawnAreaWithProbabilities.at(0)
                                    .originRoutePoint;
        // Each turn follows the first branch to the next point; with pointsOn 3 the flyer starts
        // three points along. The route must be at least that long.
        for (int point = 0; point < pointsOn; ++point) {
            start = start->allNextRoutePoints.at(0);
        }
        return *FlyersSpawner()->InstantiateEnemy(*start, type);
    }

    // This is the plain world height, so the limits 12 and 8 below are world heights too, not
    // distances from the gate object.
    static float HeightAboveGate(const SceneObject& flyer) { return flyer.Position().y; }
};

TEST_F(FlyersOnMapTest, AFlyerComesHighOverTheWoodAndSwoopsThroughTheGateway) {
    StartMatch("ElvenTown");
    ClearField();
    ASSERT_TRUE(FlyersSpawner());
    SceneObject& wyvern = SendFlyer(EnemyPoolType::Wyvern, 3);
    Step(2);
    EXPECT_GT(HeightAboveGate(wyvern), 12) << "It comes high over the land";
    // Read before the flyer arrives, because only the difference is checked: 20 before would have
    // to be 17 after.
    const int gateBefore = GateController::Instance()->EnemiesThatCanEnter();
    float lowest = HeightAboveGate(wyvern);
    // Each turn is half a second, so the flyer has at most twenty seconds. The lowest height is
    // kept on the way, since the swoop may be over by the time the flyer is gone.
    for (int second = 0; second < 40 && wyvern.IsActive(); ++second) {
        Step(0.5f);
        lowest = std::min(lowest, HeightAboveGate(wyvern));
    }
    EXPECT_FALSE(wyvern.IsActive()) << "It is gone beyond the gate";
    EXPECT_LT(lowest, 8) << "It swooped through the gateway";
    EXPECT_EQ(GateController::Instance()->EnemiesThatCanEnter(), gateBefore - 3) << "A wyvern costs the town three";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(FlyersOnMapTest, AFlyerShotOverTheRiverSplashesIntoItAsAnArrowDoes) {
    StartMatch("ElvenTown");
    ClearField();
    // Held over the river east of the ford, away from its bridges.
    const Vector3 overRiver{47, 12, 59};
    // The scripted fall of the mobile tier drops a flyer that was held still straight down, into a narrow river.
    GameInfoCore::GameQuality = Quality::Mobile;
    SceneObject& bat = SendFlyer(EnemyPoolType::BatBig_Regular, 3);
    // The tier is read during this call, so the mobile fall stays chosen when the quality returns
    // to PC right after it.
    bat.Get<FlyingEnemyReferenceSetter>()->SetReferences();
    GameInfoCore::GameQuality = Quality::PC;
    // Stopped before it is placed, or it would fly on and leave the narrow river during the next
    // half second.
    bat.Get<EnemyMovementController>()->SetCanMove(false);
    bat.SetPosition(overRiver);
    Step(0.5f);
    // Splashes are pooled and may be in the scene while inactive, so only active ones count. The
    // whole name must match, which keeps the small splash apart from the other.
    const auto splashes = [](std::string_view name) {
        return std::ranges::count_if(Scenes::FindAll<PrefabPoolElementAfterTimeDestroyer>(), [&](const auto& splash) {
            return splash->Object().IsActive() && splash->Object().name == name;
        });
    };
    ASSERT_EQ(splashes("SmallWaterSplash"), 0);
    // Death comes from the health alone, so no arrow is about that could touch the water as well.
    bat.Get<HealthStateController>()->SetCurrentHealthPoints(0);
    Step(4);
    EXPECT_LT(bat.Position().y, 0) << "It came down into the water";
    EXPECT_EQ(splashes("SmallWaterSplash"), 1) << "A river makes the small splash, once";
    EXPECT_EQ(splashes("WaterSplash"), 0);

    // An arrow passes in with the sound of water and sticks in the bed.
    SceneObject& arrow = *Network::Instantiate(ArrowTemplate().Name());
    // The turn by -90 degrees points the arrow's X axis down, along the shot. At 60 units a second
    // the 12 units to height zero take about 0.2 seconds, well within the step.
    arrow.SetPose({Vector3{-45, 12, 57}, Euler(0, 0, -90)});
    arrow.Get<ArrowFlyController>()->ShootArrow(Axis::Down * 60);
    Step(1);
    EXPECT_LT(arrow.Position().y, -1.7f);
    const AudioClipRef heard = arrow.Get<ArrowAudioController>()->audioSource->clip;
    EXPECT_TRUE(std::ranges::count(ArcherySounds::WaterHits(), heard) == 1);
    EXPECT_TRUE(Errors().empty());
}

/// Two players in their own processes, with the real server.
class FlyersTogetherTest : public FlyersOnMapTest {};

TEST_F(FlyersTogetherTest, TheGuestShootsDownAFlyerThatBothSeeFallAndGo) {
    Party party;
    Launch({"--server", party.server.Address(), "--launch", "DirectLaunch:ElvenTown", "--group", "9"});
    // From here on time passes through the party, which steps this process together with the
    // guest.
    party.Include(*this);
    ASSERT_TRUE(party.StepUntil([this] { return Logged("state: Menu") > 0 && HasButton("Start"); }));
    party.Step(1);
    Click("Start");
    DriverProcess& guest = party.Add("Guest", {"--launch", "DirectLaunch:ElvenTown", "--group", "9"});
    party.pace = 0.3f;
    ASSERT_TRUE(party.StepUntil(
        [&] { return guest.Logged("state: Playing") > 0 && PlayersManager::Instance()->players.size() == 2; }, 60));
    party.Step(2);
    party.pace = 0.1f;
    ClearField();

    // Held where it passes close by the first platforms.
    SceneObject& wyvern = SendFlyer(EnemyPoolType::Wyvern, 4);
    party.Step(1);
    wyvern.Get<EnemyMovementController>()->SetCanMove(false);
    // The view id is the same in both processes, so it proves that the one flyer the guest finds
    // is this one.
    const int view = wyvern.Get<NetworkView>()->Id();
    ASSERT_TRUE(party.StepUntil([&] {
        const std::vector<FoundObject> seen = guest.Find("FlyingEnemySoundController");
        return seen.size() == 1 && seen[0].viewId == view;
    }));
    party.Step(1);
    // Asked anew at each call, because the guest must aim at where it sees the flyer itself.
    const auto chest = [&guest] { return guest.Find("HeadshotController").at(0).position; };
    const float flying = chest().y;
    // One arrow may not be enough. Each gets two seconds to fly and for its hit to reach this
    // process, and the shooting stops at the kill.
    for (int arrow = 0; arrow < 8 && wyvern.Get<HealthStateController>()->IsAlive(); ++arrow) {
        guest.Shoot(chest() + Axis::Down * 0.3f);
        party.Step(2);
    }
    ASSERT_FALSE(wyvern.Get<HealthStateController>()->IsAlive());
    EXPECT_EQ(wyvern.Get<EnemyGetKilledController>()->KillerActorNumber, 2);
    // It falls some eight units in about four seconds; the guest's stream of it may come a little later.
    EXPECT_TRUE(party.StepUntil(
        [&] {
            // An empty result does not count: a flyer that vanished was not seen falling.
            const std::vector<FoundObject> seen = guest.Find("HeadshotController");
            return !seen.empty() && seen[0].position.y < flying - 8;
        },
        8))
        << "The guest sees it fall";
    // A bone is compared because the flyer's root can stay aloft while a ragdoll falls.
    EXPECT_LT(wyvern.FindChild("Head")->Position().y, flying - 8) << "and so does the master";
    EXPECT_TRUE(party.StepUntil([&] { return guest.Find("FlyingEnemySoundController").empty(); }, 15));
    EXPECT_TRUE(guest.Errors().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(FlyersTogetherTest, TheGuestsFireArrowBringsDownABatAndAWyvernThatBothSeeGo) {
    Party party;
    DriverProcess* guest = nullptr;
    HostWithFireArcher(*this, party, "ElvenTown", "12", guest);
    ASSERT_NE(guest, nullptr);
    ClearField();
    for (const EnemyPoolType type : {EnemyPoolType::BatBig_Regular, EnemyPoolType::Wyvern}) {
        SCOPED_TRACE(static_cast<int>(type));
        SceneObject& flyer = SendFlyer(type, 4);
        party.Step(1);
        flyer.Get<EnemyMovementController>()->SetCanMove(false);
        // With 20 points left a single fire arrow has to finish either kind, so there is no loop
        // of shots here.
        flyer.Get<HealthStateController>()->SetCurrentHealthPoints(20);
        const int view = flyer.Get<NetworkView>()->Id();
        ASSERT_TRUE(party.StepUntil([&] {
            const std::vector<FoundObject> seen = guest->Find("FlyingEnemySoundController");
            return seen.size() == 1 && seen[0].viewId == view;
        }));
        party.Step(1);
        const std::vector<FoundObject> chests = guest->Find("HeadshotController");
        ASSERT_EQ(chests.size(), 1U);
        guest->Shoot(chests[0].position + Axis::Down * 0.3f, "Top");
        ASSERT_TRUE(party.StepUntil([&] { return !flyer.Get<HealthStateController>()->IsAlive(); }, 5));
        EXPECT_EQ(flyer.Get<EnemyGetKilledController>()->KillerActorNumber, 2);
        // This wait also prepares the next turn, whose search expects to find only the new flyer.
        EXPECT_TRUE(party.StepUntil([&] { return guest->Find("FlyingEnemySoundController").empty(); }, 20));
    }
    EXPECT_TRUE(guest->Errors().empty());
    EXPECT_TRUE(Errors().empty());
}

} // namespace
} // namespace Halvesk
