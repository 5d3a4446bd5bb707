/*
 * Plays through the main menu by clicking buttons by name and checks which windows, settings and
 * rooms come of it. Some tests start separate game processes on a shared temporary folder, to see
 * what one launch leaves to the next; the others use the fixture's own game. Where a window can't
 * be the starting point by clicks alone, a test closes all windows and requests the one it needs.
 */
#include "foundation/game/CloudRegionCode.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/settings/SettingsUtility.h"
#include "foundation/text/StringHasher.h"
#include "lobby/regions/DisconnectionController.h"
#include "platform/network/Network.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Application.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowsTransitionController.h"

namespace Halvesk {

namespace {

using testing::ElementsAre;
using MainMenuTest = GameTest;

/// Continues through the first-start windows, and gives the first text of each: its title.
std::vector<std::string> FirstStartTitles(Client& game) {
    game.Until("Loaded scene: MainMenu");
    game.Step(0.5f);
    std::vector<std::string> titles;
    // The loop ends at the main window, or after eight titles, so a window that Continue does not
    // close makes the comparison fail instead of hanging the test.
    while (!game.HasButton("Singleplayer") && titles.size() < 8) {
        titles.push_back(game.Texts().front());
        game.Click("Continue");
    }
    return titles;
}

TEST(FirstStartTest, OnlyAFirstLaunchExplainsTheGame) {
    const TemporaryFolder folder;
    {
        // The block destroys the first process before the second one is started on the same
        // folder.
        DriverProcess first(folder.Path());
        EXPECT_THAT(FirstStartTitles(first), ElementsAre("Mind your surroundings", "Controls", "Grow stronger"));
    }
    DriverProcess second(folder.Path());
    EXPECT_THAT(FirstStartTitles(second), ElementsAre("Mind your surroundings"));
}

TEST(FirstStartTest, AnAutoJoinLeftOnOutsideArcadeModeSkipsNothingAndJoinsNothing) {
    const TemporaryFolder folder;
    // The settings are written from the test's own process into the folder that the game will use,
    // and Preferences is closed before the game starts.
    Preferences::Open(folder.Path() / "preferences.txt");
    SettingsUtility::SetLocalServerCode("53007");
    SettingsUtility::SetIsUsingLocalServer(true);
    SettingsUtility::SetIsUsingDefaultCloudRegionCode(true);
    SettingsUtility::SetDefaultCloudRegionCode(CloudRegionCode::eu);
    SettingsUtility::SetIsAutoJoinEnabled(true);
    SettingsUtility::SetIsArcadeModeEnabled(false);
    Preferences::Close();

    DriverProcess game(folder.Path());
    EXPECT_THAT(FirstStartTitles(game), ElementsAre("Mind your surroundings", "Controls", "Grow stronger"));
    // The stored setting stays on; it is merely not acted upon while arcade mode is off.
    EXPECT_EQ(game.Do("prefs")["values"]["IsAutoJoinEnabled"], "True");
    EXPECT_TRUE(game.HasButton("Singleplayer"));
}

TEST_F(MainMenuTest, AnArcadeAsksEachGuestsNameAndSkipsTheChoiceOfMode) {
    Launch({"--build", "arcade"});
    EXPECT_THAT(FirstStartTitles(*this), ElementsAre("Mind your surroundings", "Choose your name", "Controls"));
    EXPECT_THAT(GameInfoCore::PlayerName(), testing::MatchesRegex("[A-Z][a-z]+ [A-Z][a-z]+"));
    EXPECT_FALSE(HasButton("Shop"));

    // No question about the mode comes up: the maps follow at once, the mode is already
    // WithSpells, and Back leads straight to the main window.
    Click("Singleplayer");
    EXPECT_TRUE(HasButton("ElvenTown"));
    EXPECT_EQ(GameInfoCore::SingleplayerGameMode(), GameInfoCore::SingleplayerGameType::WithSpells);
    Click("Back");
    EXPECT_TRUE(HasButton("Singleplayer"));
}

TEST_F(MainMenuTest, TheFirstStartQueueSurvivesADisconnectionAndAVisitElsewhere) {
    Until("Loaded scene: MainMenu");
    Step(0.5f);
    Click("Continue");
    // The first window has been dismissed, so the queue stands at the controls, recognised by
    // "Draw the string". The disconnection covers that window, and its Continue must bring the
    // same one back rather than move the queue on.
    DisconnectionController::OnDisconnection();
    EXPECT_TRUE(Shows("You were disconnected"));
    EXPECT_FALSE(Shows("Draw the string"));
    Click("Continue");
    EXPECT_TRUE(Shows("Draw the string"));

    Click("Spellbook");
    EXPECT_FALSE(Shows("Draw the string"));
    Click("ToMenu");
    EXPECT_TRUE(Shows("Draw the string"));
    Click("Continue");
    Click("Continue");
    EXPECT_TRUE(HasButton("Singleplayer"));
}

TEST_F(MainMenuTest, EachPlatformShowsItsOwnWindowsEveryTime) {
    GoToMainMenu();
    // The second round starts from where Menu led in the first, so a window left open or lost by
    // the first visit shows up here.
    for (int visit = 0; visit < 2; ++visit) {
        Click("Settings");
        Click("Back");
        Click("Spellbook");
        EXPECT_TRUE(HasButton("IceSpells"));
        EXPECT_FALSE(HasButton("Spellbook"));
        EXPECT_FALSE(HasButton("Singleplayer"));
        Click("Menu");
        EXPECT_FALSE(HasButton("IceSpells"));
    }
}

TEST_F(MainMenuTest, TheMapThatIsShownChosenIsTheOneThatIsPlayed) {
    GoToMainMenu();
    // HumanCastle is chosen for one player and the window is left again. ElvenTown is then chosen
    // in the multiplayer window, and Start must still load HumanCastle, since the two windows keep
    // separate choices.
    for (const char* button : {"Singleplayer", "WithoutSpells", "HumanCastle", "Back"}) {
        Click(button);
    }
    // The other map choice has a choice of its own.
    WindowsTransitionController::ActiveController()->CloseAllWindows();
    WindowController::OnOpenWindowRequest(WindowType::MultiplayerChooseLocation);
    Click("ElvenTown");
    WindowsTransitionController::ActiveController()->CloseAllWindows();
    WindowController::OnOpenWindowRequest(WindowType::SingleplayerChooseLocation);
    Click("Start");
    Until("Loaded scene: HumanCastle");
}

TEST_F(MainMenuTest, TheControlsTurnBetweenHeadsetAndDesktopAndReopenOnThePlayersOwn) {
    GoToMainMenu();
    for (const char* button : {"Settings", "Controls", "DesktopControls"}) {
        Click(button);
    }
    EXPECT_TRUE(Shows("Left button"));
    EXPECT_FALSE(Shows("Draw the string"));
    // Back leaves the controls while the desktop page is showing; opening them again must start at
    // the headset page, not at the page last seen.
    Click("Back");
    Click("Controls");
    EXPECT_TRUE(Shows("Draw the string"));
    EXPECT_FALSE(Shows("Left button"));
}

TEST_F(MainMenuTest, AServerOfAnotherVersionIsNamedAsSuch) {
    GoToMainMenu();
    WindowsTransitionController::ActiveController()->CloseAllWindows();
    WindowController::OnOpenWindowRequest(WindowType::Connecting);
    Network::OnDisconnected(DisconnectCause::WrongProtocolVersion);
    EXPECT_TRUE(Shows("another version"));
    EXPECT_FALSE(Shows("Connecting"));
    Click("Continue");
    EXPECT_TRUE(HasButton("Singleplayer"));
}

class ResumeTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(ResumeTest, OnlyAStandaloneHeadsetWakesUpInTheMainWindow) {
    Launch({"--build", GetParam()});
    GoToMainMenu();
    Click("Settings");
    Application::SetPaused(true);
    Application::SetPaused(false);
    Step(0.1f);
    // The string_view makes this a comparison of characters; two const char pointers would be
    // compared by address. From Settings, a pause and resume leads the mobile build to the main
    // window, while the pc build shows no Singleplayer button.
    EXPECT_EQ(HasButton("Singleplayer"), GetParam() == std::string_view("mobile"));
}

INSTANTIATE_TEST_SUITE_P(Builds, ResumeTest, testing::Values("pc", "mobile"));

class RoomOptionsTest : public GameTest {
protected:
    // Each test starts in the options of a private room in ElvenTown with 4 already typed, the
    // first of the two digits of the password.
    RoomOptionsTest() {
        GoToMainMenu();
        WindowsTransitionController::ActiveController()->CloseAllWindows();
        WindowController::OnOpenWindowRequest(WindowType::MultiplayerChooseLocation);
        for (const char* button : {"ElvenTown", "Create", "Private", "Next", "4"}) {
            Click(button);
        }
    }

    template <class Value>
    static Value Option(const char* key) {
        return RoomPropertiesController::Options.properties.Get<Value>(key).value();
    }
};

TEST_F(RoomOptionsTest, APrivateRoomNeedsItsWholePasswordWhichIsNeverShown) {
    EXPECT_FALSE(HasButton("Create"));
    Click("2");
    EXPECT_TRUE(Shows("••"));
    EXPECT_FALSE(Shows("42"));
    Click("Create");
    EXPECT_TRUE(Option<bool>(RoomKeys::isPassworded));
    EXPECT_EQ(Option<std::string>(RoomKeys::password), StringHasher::GetStringSha256Hash("42"));
}

TEST_F(RoomOptionsTest, ThePasswordPadTakesTheDigitsTypedOnTheDesktopAndNothingElse) {
    // The x and y are ignored, 2 completes 42, and 9 comes too late. Backspace then takes the 2
    // away and 7 makes it 47, which the hash below confirms.
    Do("type x2y9");
    EXPECT_TRUE(Shows("••")) << "the second digit ends the password";
    Do("key Backspace tap");
    Do("type 7");
    Click("Create");
    EXPECT_EQ(Option<std::string>(RoomKeys::password), StringHasher::GetStringSha256Hash("47"));
}

TEST_F(RoomOptionsTest, AnOpenRoomListsNoPasswordThatWasTypedBefore) {
    // The 2 completes the password 42. Back in the options, a second press of Private turns it
    // off, so the room must be listed without the password typed before.
    for (const char* button : {"2", "Back", "Create", "Private", "SkipWaves", "Create"}) {
        Click(button);
    }
    EXPECT_FALSE(Option<bool>(RoomKeys::isPassworded));
    EXPECT_EQ(Option<std::string>(RoomKeys::password), "");
    EXPECT_TRUE(Option<bool>(RoomKeys::isSkippingInitialWaves));
    EXPECT_FALSE(Option<bool>(RoomKeys::isFastShootingLocked));
}

} // namespace

} // namespace Halvesk
