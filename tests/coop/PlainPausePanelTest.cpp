/*
 * Drives the multiplayer pause panel in a guest game while a second process hosts the room. The
 * fixture brings the host into its match first, then launches this game and finds the panel there.
 * One test follows the panel from waiting, through the host's departure, to starting and
 * continuing the match; the other flips settings and runs the countdown to a new game.
 */
#include "coop/match/WaveMatchController.h"
#include "coop/pause/PauseController.h"
#include "coop/windows/PauseMultiplayer.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "support/Friends.h"
#include "support/GameTest.h"

namespace Halvesk {
namespace {

/// The game in this process is the guest, in a room of two development builds.
class PlainPausePanel : public GameTest {
protected:
    void SetUp() override {
        std::vector<std::string> arguments{"--build", "development", "--launch", "Party:ElvenTown", "--group", "5"};
        host = &friends.Add("Robin", arguments);
        friends.AwaitMatch(*host);
        // The host was started with the list as it stood; this game gets the same build, launch
        // and group plus the server address.
        arguments.insert(arguments.end(), {"--server", friends.server.Address()});
        Launch(arguments);
        friends.Include(*this);
        friends.AwaitMatch(*this);
        panel = Scenes::Find<PauseMultiplayer>();
    }

    bool Offers(const std::string& caption) const {
        // One button serves both starting and continuing, so the caption tells which is on offer.
        // An inactive button yields false without its text being read.
        return panel->continueButton->IsActive() && panel->continueButton->GetInChildren<Text>()->text == caption;
    }

    Friends friends;
    DriverProcess* host = nullptr;
    Ref<PauseMultiplayer> panel;
};

TEST_F(PlainPausePanel, WaitsForTheHostThenStartsAndContinuesTheMatchAsMaster) {
    EXPECT_TRUE(panel->WaitingForTheHostText->IsActive());
    EXPECT_FALSE(HasButton("PanelContinue"));

    host->Click("Quit");
    host->Click("Yes");
    // The button appears only once this game has noticed that the host is gone, hence the wait
    // before checking the panel.
    friends.AwaitButton(*this, "PanelContinue");
    EXPECT_FALSE(panel->WaitingForTheHostText->IsActive());
    EXPECT_TRUE(Offers("Start"));
    Click("PanelContinue");
    EXPECT_EQ(WaveMatchController::Instance()->State(), GameStateWave::Playing);

    // Opens the menu again in the running match, where the same button now has to close it instead
    // of starting anything.
    Press("menu");
    EXPECT_EQ(panel->wavesText->text, "Current wave: 1");
    EXPECT_TRUE(Offers("Continue"));
    Click("PanelContinue");
    EXPECT_FALSE(PauseController::Instance()->IsPauseMenuOpened());
}

TEST_F(PlainPausePanel, FlipsItsSettingsAndCountsDownToANewGame) {
    const std::pair<const char*, bool (*)()> switches[] = {{"PanelVoice", SettingsUtility::IsVoiceChatEnabled},
                                                           {"PanelHandOffset", SettingsUtility::IsArrowHandOffseted},
                                                           {"PanelAiming", SettingsUtility::IsImprovedBowAiming},
                                                           {"PanelLeftHanded", SettingsUtility::IsLeftHanded}};
    for (const auto& [button, isOn] : switches) {
        // Comparing with the value read just before the click makes the check independent of how
        // each setting started out.
        const bool wasOn = isOn();
        Click(button);
        EXPECT_NE(isOn(), wasOn) << button;
    }
    // Stricter than the loop, which proves only a change: one flip ends at on only if the setting
    // began as off.
    EXPECT_TRUE(panel->IsLeftHandedToggle->IsOn());

    panel->SetEnabled(false);
    // The flag is set while the panel is disabled, so that enabling it again is what meets the
    // finished game.
    panel->gameOver = true;
    panel->SetEnabled(true);
    friends.Step(2.5f);
    EXPECT_TRUE(Shows("The new game will start in 13 s."));
    // With 13 s shown after 2.5 s, another 13 s carries the countdown past its end, 15.5 s after
    // enabling.
    friends.Step(13);
    EXPECT_TRUE(Shows("Restarting game..."));
    EXPECT_FALSE(panel->gameOver);
}

} // namespace
} // namespace Halvesk
