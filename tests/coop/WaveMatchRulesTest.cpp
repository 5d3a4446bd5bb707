/*
 * Exercises the wave mode from the rule that decides whether a wave may end, through breaks,
 * pauses, menus and the gate, to the routes and boats of the maps. Apart from the rule test, which
 * calls the rule on bare objects, the tests enter a real match through the menus, step time
 * forward, and read the outcome from singletons, scene objects, shown text or the log. Shared
 * helpers measure the break between two waves and find the ground under a point. The route tests
 * run once per map name, while the harbour tests are tied to the map "Bay".
 */
#include "content/models/enemies/BoatModel.h"
#include "coop/gate/GateController.h"
#include "coop/gate/HordeController.h"
#include "coop/match/WaveMatchController.h"
#include "coop/pause/PauseController.h"
#include "coop/pause/VotedPauseController.h"
#include "coop/waves/SiegeRules.h"
#include "coop/waves/WavesController.h"
#include "devtools/TesterMenu.h"
#include "enemies/barrels/BarrelExploders.h"
#include "enemies/boats/BoatController.h"
#include "enemies/boats/BoatCrew.h"
#include "enemies/boats/BoatsCollisionPoint.h"
#include "enemies/boats/Harbor.h"
#include "enemies/curves/Bezier.h"
#include "enemies/curves/BezierRoutePartInfo.h"
#include "enemies/identity/EnemiesData.h"
#include "enemies/identity/EnemyGateDamager.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/identity/EnemyType.h"
#include "enemies/routes/DirectionChanger.h"
#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/ISpawnAreaChooser.h"
#include "enemies/spawning/RandomRouteSpawner.h"
#include "platform/network/Network.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Application.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/GameTest.h"
#include "ui/floating/FloatTextCanvas.h"
#include "ui/localization/LocalizedStringsCore.h"
#include "ui/match/MenuController.h"

#include <map>
#include <set>

namespace Halvesk {
namespace {

using SiegeRules = SceneTest;

TEST_F(SiegeRules, OnlyALoneDragonLetsAWaveEndWithEnemiesAlive) {
    // The enemy carries nothing but its kind, so the rule can judge by that text and the number of
    // enemies alone. The return type is spelled out because the lambda would otherwise return an
    // EnemyInfo by value instead of a reference to the component in the scene.
    const auto enemy = [](const char* kind) -> Ref<EnemyInfo> {
        auto& info = NewObject().Add<EnemyInfo>();
        info.enemyType = kind;
        return info;
    };
    auto& rule = NewObject().Add<SiegeWavesSpawningConditions>();
    EXPECT_TRUE(rule.CheckIfWaveSurvived({}, true, false, true));
    EXPECT_TRUE(rule.CheckIfWaveSurvived({enemy("Dragon")}, true, false, true));
    EXPECT_FALSE(rule.CheckIfWaveSurvived({enemy("Dragon"), enemy("Dragon")}, true, false, true));
    EXPECT_FALSE(rule.CheckIfWaveSurvived({enemy("Orc")}, true, false, true));
    // The list is as empty as in the first check and only the first flag differs, so an empty
    // field is not enough by itself to end a wave.
    EXPECT_FALSE(rule.CheckIfWaveSurvived({}, false, false, true));
}

class WaveMatch : public GameTest {
protected:
    /// Removes the enemies as they come, and returns the seconds from the wave's end to the next one's start.
    float MeasureNextBreak() {
        // Zero means "not seen yet" for both times, and the wait below ends as soon as the start
        // time is above zero.
        float ended = 0;
        float started = 0;
        // The handlers write to the two locals above, so they must not outlive this call. The
        // listener they are tied to is declared after those locals and is therefore destroyed
        // before them.
        const Referable listener;
        WavesController::OnWaveEnded.Add(&listener, [&] { ended = Time::Now(); });
        WavesController::OnNextWaveStarted.Add(&listener, [&] { started = Time::Now(); });
        EXPECT_TRUE(StepUntil(
            [&] {
                // The loop runs over a copy, because destroying an enemy may take it out of the
                // horde and would then upset an iteration over the live list.
                for (const Ref<EnemyInfo>& enemy : std::vector(HordeController::Instance()->horde)) {
                    Network::Destroy(enemy->Object());
                }
                return started > 0;
            },
            200));
        // A timeout above is recorded as a failure but does not stop the helper, since a fatal
        // assertion needs a function that returns void. The result is then zero minus the end
        // time, which matches no expected break.
        return started - ended;
    }
};

TEST_F(WaveMatch, BreaksGrowWithTheWavesAndAVotedPauseReplacesOne) {
    StartMatch();
    // Each call plays one wave to its end and returns at the start of the next, so the order of
    // the calls decides which break is measured. This one follows the first wave.
    EXPECT_NEAR(MeasureNextBreak(), 2.5f, 0.03f);

    const Ref<VotedPauseController> votedPause = VotedPauseController::Instance();
    // The vote has to be cast while the wave is still running, before the call that measures the
    // break after it.
    votedPause->PauseAfterWave();
    EXPECT_NEAR(MeasureNextBreak(), votedPause->fullPauseTimeInSeconds, 0.05f);
    // The voted pause stood in for the break after the second wave, and this is the one after the
    // third. It is a second longer than the first break, and the vote has left nothing behind.
    EXPECT_NEAR(MeasureNextBreak(), 3.5f, 0.03f);
    EXPECT_FALSE(votedPause->IsActive());
}

TEST_F(WaveMatch, TheGateFallsOnceHoweverHardItIsHit) {
    StartMatch();
    const Ref<GateController> gate = GateController::Instance();
    int falls = 0;
    GateController::OnGateDestruction.Add(gate, [&] { ++falls; });

    // One enemy has been let in out of an allowance of 20: 19 / 20 = 95%.
    gate->SetEnemiesThatCanEnter(19);
    EXPECT_TRUE(Shows("95%"));
    // The first value overshoots zero, the second lifts the allowance again and the third lands
    // exactly on zero. A gate that only compared the number with zero would fall a second time at
    // the end.
    for (const int allowance : {-6, 3, 0}) {
        gate->SetEnemiesThatCanEnter(allowance);
    }
    EXPECT_EQ(falls, 1);
    EXPECT_EQ(WaveMatchController::Instance()->State(), GameStateWave::Over);

    Press("menu");
    Step(30);
    // Neither count can be negative, so a sum of zero shows that both lines are absent: no pause
    // menu over a finished match, and no second wave.
    EXPECT_EQ(Logged("Pause Menu opened") + Logged("##### Wave 2"), 0);
}

TEST_F(WaveMatch, APauseAsAWaveBeginsTakesItsBannerAway) {
    StartMatch();
    // The banner is the localized word, a line break and the wave number, and it is compared as a
    // whole, so another text that merely contains the word does not count.
    const std::string banner = LocalizedStringsCore::lbWave + "\n1";
    EXPECT_TRUE(Shows(banner));
    const std::vector<Ref<FloatTextCanvas>> texts = Scenes::FindAll<FloatTextCanvas>();
    const auto shown =
        std::ranges::find_if(texts, [&](const auto& text) { return text->TextComponent->text == banner; });
    // This has to be a fatal check, because the next line dereferences the iterator.
    ASSERT_NE(shown, texts.end());
    EXPECT_TRUE((*shown)->backdrop->IsEnabled()) << "it stands on a plate of its own";
    Press("menu");
    Step(2);
    EXPECT_TRUE(HasButton("Continue"));
    EXPECT_FALSE(Shows(banner)) << "it would stand before the pause window";
}

TEST_F(WaveMatch, TakingTheHeadsetOffStopsTimeUntilThePlayerContinues) {
    GoToMainMenu();
    EnterMatch();
    Application::SetPaused(true);
    // The headset comes off and goes on again in one go. Before "Start" this must leave the time
    // scale at 1; after it, the scale must still be 0 a second after the return, until "Continue"
    // is clicked.
    Application::SetPaused(false);
    EXPECT_EQ(Time::Scale(), 1) << "there is nothing to pause before the match";

    Click("Start");
    Application::SetPaused(true);
    Application::SetPaused(false);
    Step(1);
    EXPECT_EQ(Time::Scale(), 0);
    Click("Settings");
    Click("Back");
    Click("Continue");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WaveMatch, TheSinglePlayersMenuPutsAwayAllItsWindowsAndStaysInPlace) {
    GoToMainMenu();
    EnterMatch();
    // Inactive objects are included because the set that is not in use may be switched off, and a
    // plain search could miss it. Both sets must be found for the count of visible ones to mean
    // anything.
    const std::vector<Ref<MenuWindowsController>> sets =
        Scenes::Active().FindAll<MenuWindowsController>(Inactive::Include);
    ASSERT_EQ(sets.size(), 2U);
    const auto visible = std::ranges::find_if(sets, [](const auto& set) { return set->IsMenuVisible(); });
    ASSERT_NE(visible, sets.end());
    const Ref<MenuWindowsController> menu = *visible;
    EXPECT_EQ(menu->menuWindowsParent->name, "SinglePlayer");
    EXPECT_EQ(std::ranges::count_if(sets, [](const auto& set) { return set->IsMenuVisible(); }), 1);
    ASSERT_TRUE(HasButton("Start"));

    // Hiding the windows switches off the single windows but not their parent, so the menu still
    // counts as visible. Below, switching off the parent makes it invisible, and ShowWindows has
    // to bring the parent back too.
    menu->HideWindows();
    Step(0.2f);
    EXPECT_FALSE(HasButton("Start"));
    EXPECT_TRUE(std::ranges::none_of(menu->menuWindows, [](const auto& window) { return window->IsActive(); }));
    EXPECT_TRUE(menu->IsMenuVisible());

    menu->menuWindowsParent->SetActive(false);
    EXPECT_FALSE(menu->IsMenuVisible());
    menu->ShowWindows();
    EXPECT_TRUE(menu->IsMenuVisible());
}

TEST_F(WaveMatch, TheMenuButtonLeadsBackOutOfThePausesWindowsOneAtATime) {
    StartMatch();
    Press("menu");
    Step(0.5f);
    Click("Settings");
    Click("Controls");
    // The path in was pause menu, settings, controls. The first press returns to the settings,
    // known by their "Controls" button, the second to the pause menu with "Continue", and only the
    // third closes the pause.
    for (const char* shown : {"Controls", "Continue"}) {
        Press("menu");
        Step(0.5f);
        EXPECT_TRUE(HasButton(shown));
        EXPECT_TRUE(PauseController::Instance()->IsPauseMenuOpened());
    }
    Press("menu");
    Step(0.5f);
    EXPECT_FALSE(PauseController::Instance()->IsPauseMenuOpened());
}

TEST_F(WaveMatch, ARoomMaySkipToWaveThirty) {
    GoToMainMenu();
    // The handler goes with the test, so that the matches of the next tests in this process start at the first wave.
    const Referable test;
    // The property is set on joining, so the room already has it when "Start" sets the waves
    // going.
    Network::OnJoinedRoom.Add(&test, [] { Network::CurrentRoom()->SetProperty("isSkippingInitialWaves", true); });
    EnterMatch();
    Click("Start");
    // The space after the number keeps the text from matching a longer number such as 300.
    Until("##### Wave 30 ");
    // A single wave line in the log means that wave 30 was the first to begin, and that the
    // earlier ones were left out rather than run through quickly.
    EXPECT_EQ(Logged("##### Wave "), 1);
}

// The parameter is the name of the map to enter; the list at the end of the file supplies the
// names.
class MapRoutes : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(MapRoutes, OnlyAChampionTurnsTheHordeAndEveryClientCanPlanTheSameWay) {
    GoToMainMenu();
    EnterMatch(GetParam());
    const Ref<DirectionChanger> changer = Scenes::Find<DirectionChanger>();
    const Ref<RoutePoint> fork = changer->Object().GetInParents<RoutePoint>();
    // Looks backwards for a point that leads to the fork, since points only know their successors.
    // The result is dereferenced at once, so a map must have such a point.
    const Ref<RoutePoint> approach = *std::ranges::find_if(RoutePoint::AllRoutePoints(), [&](const auto& point) {
        return std::ranges::count(point->allNextRoutePoints, fork) > 0;
    });
    // Spawns an enemy just before the fork, waits until the fork is its current point, and returns
    // where it means to go from there.
    const auto sendPastFork = [&](EnemyPoolType type) {
        const Ref<SceneObject> enemy = Scenes::Find<RandomRouteSpawner>()->InstantiateEnemy(*approach, type);
        const Ref<RouteController> route = enemy->Get<RouteController>();
        EXPECT_TRUE(StepUntil([&] { return route->CurrentRoutePoint() == fork; }));
        return route->NextRoutePoint();
    };

    sendPastFork(EnemyPoolType::Orc2Hit);
    EXPECT_FALSE(changer->shouldChangeDirection);
    // The returned way is ignored here; what matters is that this one's passing turns those that
    // come after it.
    sendPastFork(EnemyPoolType::OrcGnur10hit);
    const Ref<RoutePoint> flank = changer->alternateRoute->allNextRoutePoints.at(0);
    // Six in a row make luck unlikely: if the way were still drawn evenly between two, all six
    // would take the flank about once in 64 runs.
    for (int orc = 0; orc < 6; ++orc) {
        EXPECT_EQ(sendPastFork(EnemyPoolType::OrcGizmo), flank);
    }
    // Follows the flank to its last point. With a single successor at each step nothing is left to
    // chance, so clients that know the flank can work out the rest without asking.
    for (auto point = flank; !point->allNextRoutePoints.empty(); point = point->allNextRoutePoints.front()) {
        EXPECT_EQ(point->allNextRoutePoints.size(), 1U) << point->Object().name;
    }
}

TEST_P(MapRoutes, EveryKindReachesTheGateInTimeAndCostsItOnce) {
    GoToMainMenu();
    EnterMatch(GetParam());
    TesterMenu::IsPlayerImmortal = true;
    const Ref<GateController> gate = GateController::Instance();
    const Ref<RandomRouteSpawner> spawner = Scenes::Find<RandomRouteSpawner>();
    // Flyers come by the air, on a map that has air routes.
    Ref<RandomRouteSpawner> flyers;
    for (const Ref<RandomRouteSpawner>& each : Scenes::FindAll<RandomRouteSpawner>()) {
        if (each->Object().name == "Flyers") {
            flyers = each;
        }
    }
    int allowance = 100;
    gate->SetEnemiesThatCanEnter(allowance);
    for (const EnemyData& kind : spawner->enemiesData->enemies) {
        // On a map without a spawner named "Flyers" the sender is null for flying kinds, and the
        // check below passes over them.
        const Ref<RandomRouteSpawner> sender = kind.enemyPrefab.Get<EnemyInfo>()->IsFlying() ? flyers : spawner;
        // Boats keep to the water, and land their crews far from the gate; dragons keep to their own ways, and burn
        // the gate from above as they pass rather than go through it.
        const std::string type = kind.enemyPrefab.Get<EnemyInfo>()->EnemyType();
        if (!sender || type == ToText(EnemyType::Boat) || type == ToText(EnemyType::Dragon)) {
            continue;
        }
        RoutePoint& entrance = *sender->spawnAreaChooser->ChooseSpawnArea();
        const SceneObject& enemy = *sender->InstantiateEnemy(entrance, kind.enemyPoolType);
        // The cost is booked when the enemy is sent, while its components can still be read. For
        // instance, a damage of 2 takes the expected allowance from 100 to 98.
        allowance -= enemy.Get<EnemyGateDamager>()->damage;
        // A kamikaze spends his barrel on the gate as well.
        if (enemy.Get<BarrelOnGateExploder>()) {
            allowance -= BarrelOnGateExploder::GateDamage;
        }
    }
    EXPECT_TRUE(StepUntil([] { return HordeController::Instance()->horde.empty(); }, 300));
    // An enemy that vanished on the way would leave the gate's number higher than expected, and
    // one that was counted twice would leave it lower.
    EXPECT_EQ(gate->EnemiesThatCanEnter(), allowance);
}

using HarbourTest = GameTest;

/// Solid ground under a point, if there is any within reach: the sea bed is far below the water.
float GroundUnder(const Vector3& place) {
    // The ray starts 12 above the point and is 40 long, so it finds ground from 12 above to 28
    // below. Trigger volumes are ignored, since nothing can stand on them.
    const std::optional<RayHit> hit =
        Physics::Raycast(place + Axis::Up * 12, Axis::Down, 40, LayerMask::Default(), Triggers::Ignore);
    // Minus infinity suits both uses: a check that water is deep passes where no bottom is found,
    // and a check that a quay is near fails.
    return hit ? hit->point.y : -Infinity;
}

TEST_F(HarbourTest, EveryKindOfBoatSailsACurvedWayOverOpenWaterToAQuayOnEachSideOfTheBay) {
    GoToMainMenu();
    EnterMatch("Bay");
    std::map<BoatType, std::set<bool>> quays;
    for (const Ref<Harbor>& harbour : Scenes::FindAll<Harbor>()) {
        const Vector3 berth = harbour->Object().Get<RoutePoint>()->GetActualRoutePosition(0.5f);
        SCOPED_TRACE(testing::PrintToString(berth));
        // Only the side of the bay is kept, as the sign of x. A set of two sides thus means a
        // berth on either shore, however many harbours there are.
        quays[harbour->BoatType()].insert(berth.x < 0);
        EXPECT_FALSE(harbour->BoatsCollisionPoints().empty());
        ASSERT_GE(harbour->BoatRoutePoints().size(), 2U);
        EXPECT_TRUE(harbour->BoatRoutePoints().front()->Object().Get<ISpawnAreaChooser>());
        // The crew steps ashore beside the boat, onto the quay, and walks on along the road.
        for (const Ref<RoutePoint>& landing : harbour->BoatRoutePoints()) {
            const Vector3 ashore = landing->GetActualRoutePosition(0.5f);
            EXPECT_LT(Distance(ashore, berth), 14);
            EXPECT_NEAR(GroundUnder(ashore), ashore.y, 0.4f);
            EXPECT_GT(ashore.y, 1);
            ASSERT_EQ(landing->allNextRoutePoints.size(), 1U);
            const Ref<RoutePoint> road = landing->allNextRoutePoints.front();
            EXPECT_EQ(road->Object().Parent()->name, "Routes");
            EXPECT_LT(Distance(road->GetActualRoutePosition(0.5f), ashore), 16);
        }
    }
    for (const BoatType type :
         {BoatType::BoatWooden, BoatType::BoatMetal, BoatType::BoatBoneSmall, BoatType::BoatBoneBig}) {
        // A kind without a harbour gets an empty set from the index operator, so it fails here
        // with a size of 0.
        EXPECT_EQ(quays[type].size(), 2U) << static_cast<int>(type);
    }

    // Every leg bends, has a length and samples, and runs over water deep enough for a hull. The converter leaves an
    // empty one on each way's last point, which leads nowhere.
    std::vector<Ref<BezierRoutePartInfo>> legs;
    for (const Ref<BezierRoutePartInfo>& leg : Scenes::FindAll<BezierRoutePartInfo>()) {
        if (leg->curve) {
            legs.push_back(leg);
        } else {
            EXPECT_TRUE(leg->Get<RoutePoint>()->allNextRoutePoints.empty());
        }
    }
    // Four kinds of boat with quays on two sides make eight ways of at least one leg. The check
    // also keeps the loop below from passing on an empty list.
    ASSERT_GE(legs.size(), 8U);
    for (const Ref<BezierRoutePartInfo>& leg : legs) {
        const Bezier& curve = *leg->curve;
        EXPECT_EQ(leg->startRoutePoint->allNextRoutePoints.at(0), leg->endRoutePoint);
        EXPECT_GT(curve.BezierCurveLength, 1);
        EXPECT_GE(curve.PositionsOnBezierCurve.size(), 2U);
        for (float t = 0; t <= 1; t += 0.05f) {
            const Vector3 point = curve.CalculateQuadraticBezierCurvePoint(t);
            EXPECT_LT(GroundUnder(point), -1.5f) << testing::PrintToString(point);
        }
    }
}

TEST_F(HarbourTest, EveryBoatThatTheWavesSendLowersItsBridgeOntoTheQuay) {
    GoToMainMenu();
    EnterMatch("Bay");
    TesterMenu::IsPlayerImmortal = true;
    // Each hull and each twin has a spawner of its own, whose boats all take the one way to a harbour of their kind.
    std::map<EnemyPoolType, Ref<SceneObject>> boats;
    for (const Ref<RandomRouteSpawner>& spawner : Scenes::FindAll<RandomRouteSpawner>()) {
        const std::vector<EnemyWaveData>& waves = spawner->wavesDataContainer->enemyWaveData;
        // A spawner's first wave tells whether it sends boats at all; the others are left alone.
        if (waves.front().enemyType != EnemyType::Boat) {
            continue;
        }
        SCOPED_TRACE(spawner->Object().name);
        // With a single area to choose from, ChooseSpawnArea below leaves nothing to chance, and
        // the boat takes the way under test.
        ASSERT_EQ(spawner->spawnAreaChooser->EnemySpawnDatas().front().spawnAreaWithProbabilities.size(), 1U);
        std::set<EnemyPoolType> kinds;
        for (const EnemyWaveData& wave : waves) {
            for (const EnemyTypeWithProbability& kind : wave.enemyTypes) {
                kinds.insert(kind.enemyType);
            }
        }
        // The set folds repeats over the waves together, so a size of one means that this spawner
        // sends the same kind throughout.
        ASSERT_EQ(kinds.size(), 1U);
        const EnemyPoolType kind = *kinds.begin();
        EXPECT_FALSE(boats.contains(kind));
        boats[kind] = spawner->InstantiateEnemy(*spawner->spawnAreaChooser->ChooseSpawnArea(), kind);
        ASSERT_TRUE(boats[kind]);
    }
    // The map is keyed by kind, so two spawners that sent the same one would leave it short of
    // eight.
    EXPECT_EQ(boats.size(), 8U);

    // Looked at as its bridge has come down and the captain steps off.
    std::map<EnemyPoolType, Vector3> bridgeEnds;
    EXPECT_TRUE(StepUntil(
        [&] {
            for (const auto& [kind, boat] : boats) {
                const BoatController& controller = *boat->Get<BoatController>();
                // A boat is measured once, at the first step where it is docked and its captain
                // has left. Later steps skip it, so a later movement of the bridge cannot change
                // the result.
                if (bridgeEnds.contains(kind) || !controller.IsDocked() ||
                    boat->Get<OrcCaptainOnBoatController>()->IsCaptainOnBoat()) {
                    continue;
                }
                const SceneObject& bridge = controller.boatBridgeAnimatorController->Object();
                // The bridge hangs on one side of the hull and reaches outwards from there. With a
                // local x of -1.2, for instance, the side is -1 and the far end is sought to the
                // left.
                const float side = bridge.LocalPosition().x > 0 ? 1.0f : -1.0f;
                bridgeEnds[kind] =
                    bridge.FindChild("Plank")->TransformPoint(Axis::Right * side * BoatBuild::BridgeLength);
            }
            return bridgeEnds.size() == boats.size();
        },
        240));
    for (const auto& [kind, end] : bridgeEnds) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_NEAR(GroundUnder(end), 1.6f, 0.5f) << "The bridge reaches the quay " << testing::PrintToString(end);
    }
}

INSTANTIATE_TEST_SUITE_P(WaveMaps, MapRoutes,
                         testing::Values("ElvenTown", "HumanCastle", "TheLastStronghold", "Bay", "HumanVillage",
                                         "AncientTemple", "WinterMountains", "Castle", "DarkVillage", "Town"));

} // namespace
} // namespace Halvesk
