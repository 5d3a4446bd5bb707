/*
 * Checks the testers' window in the two modes that are not wave matches. The escort runs alone and
 * shows the buttons acting on the cart and its stages; the deathmatch runs with a second process,
 * so that changes to the clock are checked on the host and on the guest's boards.
 */
#include "archery/hits/HealthStateController.h"
#include "coop/escort/CartController.h"
#include "coop/escort/PayloadStageController.h"
#include "devtools/TesterMenu.h"
#include "platform/network/Network.h"
#include "player/PlayersManager.h"
#include "pvp/match/DeathMatchController.h"
#include "pvp/match/DeathMatchGameTimeController.h"
#include "support/GameTest.h"
#include "support/Party.h"

namespace Halvesk {
namespace {

/// A single-player escort of a development build, whose first wave is under way.
class EscortTesterTest : public GameTest {
protected:
    void SetUp() override {
        Launch({"--build", "development"});
        StartMatch("EscortThePayload_HV_LS");
    }

    static HealthStateController& CartHealth() { return *CartController::Instance()->CartHealthState(); }
};

TEST_F(EscortTesterTest, TheHealthButtonsActOnTheCartAndAChosenWaveJumpsToItsStage) {
    Press("menu");
    Click("Tester");
    // Full and current health are compared apart, since a button that moved only one of them would
    // leave the cart damaged or above its maximum.
    for (const auto& [button, health] : {std::pair{"TesterOneHealth", 1.0f}, {"TesterMuchosHealth", 10000.0f}}) {
        Click(button);
        EXPECT_EQ(CartHealth().FullHealthPoints(), health) << button;
        EXPECT_EQ(CartHealth().CurrentHealthPoints(), health) << button;
    }

    Click("TesterSkipWave");
    // The chooser counts from 1 and CurrentStageIndex from 0, so a typed 3 leads to index 2, which
    // the boards show as stage 3.
    Click("3");
    Click("WaveChooserSkip");
    Click("TesterBack");
    Click("Continue");
    EXPECT_TRUE(CartController::Instance()->IsSkip()) << "the cart hurries to the end of the second stage";
    EXPECT_TRUE(StepUntil([&] { return PayloadStageController::Instance()->CurrentStageIndex() == 2; }, 60));
    EXPECT_TRUE(StepUntil([&] { return Shows("Stage\n3"); }, 60));
    // The skip has to end by itself. The time scale is read only after that, to show that no hurry
    // is left over.
    EXPECT_TRUE(StepUntil([] { return !CartController::Instance()->IsSkip(); }, 120));
    EXPECT_EQ(Time::Scale(), 1) << "at its gate";
}

/// This game hosts a deathmatch of a development build, which it has started, and Will plays it from another process.
class DeathMatchTesterTest : public GameTest {
protected:
    void SetUp() override {
        Launch({"--build", "development", "--server", party.server.Address(), "--launch", "Party:DeathMatchMap",
                "--group", "93"});
        party.Include(*this);
        // Will is added only once this game is master, so he cannot take that role; the tests need
        // it here to start the match and to have the testers' button.
        ASSERT_TRUE(party.StepUntil([] { return PlayersManager::Instance() && Network::IsMaster(); }, 30));
        guest = &party.Add("Will", {"--build", "development", "--launch", "Party:DeathMatchMap", "--group", "93"});
        ASSERT_TRUE(party.StepUntil(
            [&] {
                // Both sides are asked, because the guest's scene may get its two player objects
                // later than this game counts two players.
                return PlayersManager::Instance() && PlayersManager::Instance()->players.size() == 2 &&
                       guest->Find("PlayerController").size() == 2;
            },
            30));
        party.Step(2);
        Click("Start");
        ASSERT_TRUE(party.StepUntil([] { return DeathMatchController::CurrentState() == GameStateDM::Playing; }));
        party.Step(1);
    }

    static const DeathMatchGameTimeController& Clock() { return *DeathMatchGameTimeController::Instance(); }

    Party party;
    DriverProcess* guest = nullptr;
};

TEST_F(DeathMatchTesterTest, SetsTheMatchClockForEverybodyAndEndsTheMatchInFiveSeconds) {
    Press("menu");
    EXPECT_FALSE(guest->HasButton("Tester"));
    Click("Tester");
    const struct {
        const char* button;
        int minutesLeft;
    } lengths[] = {{"TesterMuchosTime", 99}, {"TesterDefaultTime", 25}};
    for (const auto& [button, minutes] : lengths) {
        Click(button);
        party.Step(1);
        // One second has passed since the click, so 99 minutes leave 5940 - 1 = 5939 seconds and
        // 25 minutes leave 1499.
        EXPECT_NEAR(Clock().TimeToEndGame(), static_cast<float>(minutes * 60 - 1), 0.5f) << button;
        // The boards show the minutes within the hour.
        const auto showsMinutes = [&](int shown) { return guest->Shows(fmt::format("{:02}:", shown % 60)); };
        // For 99 minutes the board begins with 39, and with 38 once the first second is gone, so
        // either will do; for 25 it is 25 or 24.
        EXPECT_TRUE(party.StepUntil([&] { return showsMinutes(minutes) || showsMinutes(minutes - 1); })) << button;
    }

    Click("TesterShortTime");
    // Six seconds leave one to spare over the five that the button sets.
    EXPECT_TRUE(party.StepUntil([] { return DeathMatchController::CurrentState() == GameStateDM::Over; }, 6));
    EXPECT_TRUE(party.StepUntil([&] { return guest->Logged("state: Over") > 0; }));
    EXPECT_EQ(Logged("Death Match time finished"), 1);
}

} // namespace
} // namespace Halvesk
