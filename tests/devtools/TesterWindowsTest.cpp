/*
 * Checks the testers' window in a wave match that this game hosts with a guest in another process.
 * Most tests open the window from the pause menu, click its buttons, close it and then play on,
 * reading the effect from this game's objects and from what the guest shows or logs. The party
 * steps both games together, so whatever has to cross the network is waited for rather than read
 * at once.
 */
#include "archery/arrow/EnemyArrowPlayerHitController.h"
#include "archery/bow/BowController.h"
#include "coop/gate/GateController.h"
#include "devtools/TesterMenu.h"
#include "enemies/archers/EnemyArrowShootController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/spawning/IDifficultyCalculator.h"
#include "enemies/spawning/RandomRouteSpawner.h"
#include "platform/network/Network.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "progression/gold/GoldDropController.h"
#include "support/Field.h"
#include "support/GameTest.h"
#include "support/Party.h"

#include <regex>

namespace Halvesk {
namespace {

/// This game hosts a running wave match of a development build, and Will has joined it from another process.
class TesterWindowsTest : public GameTest {
protected:
    void SetUp() override {
        Launch({"--build", "development", "--server", party.server.Address(), "--launch", "DirectLaunch:ElvenTown",
                "--group", "7"});
        party.Include(*this);
        ASSERT_TRUE(party.StepUntil([this] { return Logged("state: Menu") > 0 && HasButton("Start"); }));
        party.Step(1);
        // The match is started before Will is added, so he joins one that is already running.
        Click("Start");
        guest = &party.Add("Will", {"--build", "development", "--launch", "DirectLaunch:ElvenTown", "--group", "7"});
        party.pace = 0.3f;
        ASSERT_TRUE(party.StepUntil(
            [&] { return guest->Logged("state: Playing") > 0 && PlayersManager::Instance()->players.size() == 2; },
            60));
        party.Step(2);
        party.pace = 0;
    }

    static RandomRouteSpawner& Horde() { return FirstSpawner(); }
    static PlayerControllerCore& Player(int actor) {
        // The actor must be in the room already, as the result is dereferenced without a check.
        return *PlayersManager::Instance()->GetPlayerControllerByActorNumber(actor);
    }

    /// From the match, through the pause window.
    void OpenTester() {
        Press("menu");
        Click("Tester");
    }
    void CloseTester() {
        // Back leads only to the pause window, so the menu press has to follow to return to the
        // match.
        Click("TesterBack");
        Press("menu");
    }

    /// The seconds that a client's countdown to the map vote shows.
    static int CountdownOf(Client& player) {
        static const std::regex countdown("Map voting will start in (\\d+) second");
        for (const std::string& text : player.Texts()) {
            if (std::smatch match; std::regex_search(text, match, countdown)) {
                return std::stoi(match[1]);
            }
        }
        // With no countdown on show the result is -1, so a wait for more than 10 seconds goes on
        // until one appears.
        return -1;
    }

    /// The amount that the last drop of gold paid to this game.
    int LastGold() const {
        // The pattern takes a minus sign, so gold taken from the player would be seen as such.
        static const std::regex paid("Player gets (-?\\d+) gold");
        // This start value stands for no payment at all and cannot be mistaken for a payment of 0.
        // The loop runs through the whole log, so the latest line wins.
        int gold = std::numeric_limits<int>::min();
        for (const std::string& line : Log()) {
            if (std::smatch match; std::regex_search(line, match, paid)) {
                gold = std::stoi(match[1]);
            }
        }
        return gold;
    }

    /// Shoots an orc that stands still, and waits for its gold.
    void KillForGold(SceneObject& orc) {
        // The count is taken before the shot, so the wait below ends only on a new line and not on
        // that of an earlier orc.
        const int drops = Logged("Player gets");
        orc.Get<EnemyMovementController>()->SetCanMove(false);
        party.Step(0.5f);
        // The hips are read after the half second of standing, so the arrow is aimed at where the
        // orc has come to rest.
        Shoot(orc.FindChild("Hips")->Position());
        ASSERT_TRUE(party.StepUntil([&] { return Logged("Player gets") > drops; }));
    }

    Party party;
    DriverProcess* guest = nullptr;
};

TEST_F(TesterWindowsTest, SetsTheGatesHealthForBothAndMakesBothImmortalAgainstTheOrcsArrows) {
    ClearField();
    OpenTester();
    EXPECT_FALSE(guest->HasButton("Tester"));
    // The percentages are shares of the full 20: 1 is 5%, 20 is 100% and 10000 is 50000%.
    const struct {
        const char* button;
        int allowance;
        const char* shown;
    } healths[] = {
        {"TesterOneHealth", 1, "5%"}, {"TesterFullHealth", 20, "100%"}, {"TesterMuchosHealth", 10000, "50000%"}};
    for (const auto& [button, allowance, shown] : healths) {
        Click(button);
        EXPECT_EQ(GateController::Instance()->EnemiesThatCanEnter(), allowance) << button;
        // The host's gate changes with the click, but the guest learns of it over the network and
        // so is given time.
        EXPECT_TRUE(party.StepUntil([&] { return guest->Shows(shown); })) << button;
    }

    Click("TesterImmortal");
    EXPECT_TRUE(TesterMenu::IsPlayerImmortal);
    CloseTester();
    guest->Do("pose head 1.2 1.7 0 0 0 0");
    party.Step(1);

    // One archer shoots at each of them. This client sees its own hit, and Will's arrow stuck in him.
    SceneObject& first = SendDownTheMiddle(EnemyPoolType::OrcArcher, 76);
    SceneObject& second = SendDownTheMiddle(EnemyPoolType::OrcArcher, 70);
    // Actor 1 is this game's player and actor 2 is Will.
    first.Get<EnemyArrowShootController>()->TakeShootAction(Ref(Player(1)).As<PlayerController>());
    second.Get<EnemyArrowShootController>()->TakeShootAction(Ref(Player(2)).As<PlayerController>());
    const auto hits = [](const auto& isHit) {
        return std::ranges::any_of(Scenes::FindAll<EnemyArrowPlayerHitController>(), isHit);
    };
    // The two hits look different from here: an arrow that hit this player has its arrow object
    // switched off, while one that hit Will hangs below his player in the scene.
    const auto hitHere = [](const Ref<EnemyArrowPlayerHitController>& arrow) { return !arrow->arrow->IsActive(); };
    const auto hitWill = [](const Ref<EnemyArrowPlayerHitController>& arrow) {
        return arrow->Object().IsWithin(Player(2).Object());
    };
    EXPECT_TRUE(party.StepUntil([&] { return hits(hitHere) && hits(hitWill); }, 30));
    // A death that followed the hits gets two seconds to show, here or in the guest's log, before
    // its absence is checked.
    party.Step(2);
    EXPECT_FALSE(Player(1).IsPlayerDead());
    EXPECT_FALSE(Player(2).IsPlayerDead());
    EXPECT_EQ(Logged("Player died"), 0);
    EXPECT_EQ(guest->Logged("Player died"), 0);
}

TEST_F(TesterWindowsTest, TheSpeedBoostRunsBothClientsCountdownsThreeTimesAsFast) {
    ClearField();
    OpenTester();
    Click("TesterSpeed");
    // With an allowance of one, the single orc sent below is enough to lose the gate, and the end
    // of the match brings the countdown.
    Click("TesterOneHealth");
    CloseTester();
    EXPECT_TRUE(TesterMenu::IsBoostGameSpeed);
    SendDownTheMiddle(EnemyPoolType::Orc1HitNoArmor, 10);
    // Both must be above 10, so that the 6 seconds taken off below cannot run into the end of the
    // countdown.
    ASSERT_TRUE(party.StepUntil([&] { return CountdownOf(*this) > 10 && CountdownOf(*guest) > 10; }, 60));

    const int here = CountdownOf(*this);
    const int there = CountdownOf(*guest);
    party.Step(2);
    // Two seconds at triple speed take off 6; the countdown shows whole seconds, hence the
    // tolerance of 1.
    EXPECT_NEAR(here - CountdownOf(*this), 6, 1);
    EXPECT_NEAR(there - CountdownOf(*guest), 6, 1);
    EXPECT_EQ(Time::Scale(), TesterMenu::TimeBoostValue);
}

TEST_F(TesterWindowsTest, HeldTheTriggerShootsByItselfEveryFifteenHundredths) {
    OpenTester();
    Click("TesterAutoShoot");
    CloseTester();
    std::vector<float> shots;
    Referable listener;
    BowController::OnArrowFire.Add(&listener, [&shots](Ref<SceneObject>) { shots.push_back(Time::Now()); });
    Do("pose right 0.2 1.4 0.5 0 0 0");
    Do("input right.trigger 1");
    party.Step(1.6f);
    Do("input right.trigger 0");
    party.Step(0.5f);
    // Counted half a second after the release, so a shot already on its way is included; the next
    // second may then add none.
    const std::size_t held = shots.size();
    party.Step(1);

    EXPECT_EQ(shots.size(), held) << "letting go stops it";
    // 1.6 seconds at 0.15 a shot hold about 10.7 intervals, so 9 shots leave some time for the
    // first draw.
    ASSERT_GE(held, 9U);
    for (std::size_t i = 1; i < held; ++i) {
        EXPECT_NEAR(shots[i] - shots[i - 1], TesterMenu::AutoShootFrequency, 0.02f) << i;
    }
}

TEST_F(TesterWindowsTest, TheRouteTestBringsSixtyFiveOrcsTheChooserSkipsToWaveTenAndRevertRestores) {
    // This is a copy, so it keeps the designed waves while the route test changes the container.
    const std::vector<EnemyWaveData> designed = Horde().wavesDataContainer->enemyWaveData;
    OpenTester();
    Click("TesterRoutes");
    // The first wave was under way before the route test was chosen, so it is ended here and the
    // second is the one examined.
    Click("TesterFinishWave");
    ASSERT_TRUE(party.StepUntil([&] { return Logged("##### Wave 2 ") > 0; }, 120));
    // Sixty-five as designed, which the difficulty scales for the players in the room.
    EXPECT_EQ(Horde().BaseAmountOfEnemiesToSpawn(), 65);
    EXPECT_EQ(Logged(fmt::format("Number of Orcs to spawn: {}", Horde().difficultyCalculator->EnemyCount(65))), 1);
    const std::vector<FoundObject> enemies = Find("EnemyInfo");
    EXPECT_FALSE(enemies.empty());
    for (const FoundObject& enemy : enemies) {
        // Wyverns come by the air routes, ten a wave.
        EXPECT_THAT(enemy.path, testing::AnyOf("Orc1HitArmor", "Wyvern"));
    }
    // No health button was clicked in this test, so the route test itself has raised the
    // allowance.
    EXPECT_EQ(GateController::Instance()->EnemiesThatCanEnter(), 10000);

    Click("TesterSkipWave");
    // The pad takes one digit at a time, so 1 and then 0 make wave 10.
    Click("1");
    Click("0");
    Click("WaveChooserSkip");
    EXPECT_TRUE(HasButton("TesterSkipWave")) << "back at the testers' window";
    EXPECT_TRUE(party.StepUntil([&] { return guest->Shows("Wave\n10") && Shows("Wave\n10"); }, 120));

    Click("TesterRevert");
    const std::vector<EnemyWaveData>& waves = Horde().wavesDataContainer->enemyWaveData;
    // The loop uses the same index for both lists, so their sizes must agree before it starts.
    ASSERT_EQ(waves.size(), designed.size());
    for (std::size_t wave = 0; wave < waves.size(); ++wave) {
        EXPECT_EQ(waves[wave].enemiesAmount, designed[wave].enemiesAmount) << wave;
        for (std::size_t kind = 0; kind < waves[wave].enemyTypes.size(); ++kind) {
            EXPECT_EQ(waves[wave].enemyTypes[kind].enemyType, designed[wave].enemyTypes[kind].enemyType) << wave;
            EXPECT_EQ(waves[wave].enemyTypes[kind].probabilityFactor,
                      designed[wave].enemyTypes[kind].probabilityFactor);
        }
    }
}

TEST_F(TesterWindowsTest, TheGoldTestPaysItsAmountRestoresLaterOrcsAndNeverTakesGold) {
    ClearField();
    // The three settings are read as one tuple, so a single comparison covers the least and
    // greatest amount and the chance.
    const auto goldOf = [](SceneObject& orc) {
        const GoldDropController& drop = *orc.Get<GoldDropController>();
        return std::tuple{drop.minGold, drop.maxGold, drop.goldDropChance};
    };
    // Made after the menu started.
    SceneObject& orc = SendDownTheMiddle(EnemyPoolType::Orc1HitNoArmor, 60);
    const auto designed = goldOf(orc);
    OpenTester();
    Click("TesterGold");
    // Each press adds 100, so three make 300.
    for (int step = 0; step < 3; ++step) {
        Click("TesterGoldMore");
    }
    EXPECT_TRUE(Shows("300"));
    Click("TesterGoldGive");
    CloseTester();
    KillForGold(orc);
    EXPECT_GE(LastGold(), 300);

    SceneObject& later = SendDownTheMiddle(EnemyPoolType::Orc1HitNoArmor, 60);
    OpenTester();
    // A second click on the same button ends the gold test: the orc made in the meantime has its
    // designed settings and the Give button is gone.
    Click("TesterGold");
    EXPECT_EQ(goldOf(later), designed);
    EXPECT_FALSE(HasButton("TesterGoldGive"));

    Click("TesterGold");
    // The amount is still 300 from before, and six presses of 100 bring it down to -300.
    for (int step = 0; step < 6; ++step) {
        Click("TesterGoldLess");
    }
    EXPECT_TRUE(Shows("-300"));
    Click("TesterGoldGive");
    CloseTester();
    KillForGold(later);
    // The negative amount is paid out as 0, so the player's gold does not shrink. KillForGold has
    // waited for a new line, so this is not the first orc's payment.
    EXPECT_EQ(LastGold(), 0);
}

} // namespace
} // namespace Halvesk
