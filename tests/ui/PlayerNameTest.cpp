/*
 * Follows the player's name through the name window, matches, restarts and the command line,
 * reading it back from the running game's preferences. Launches that share a temporary folder show
 * what is stored; each earlier process sits in a block of its own, so it is gone before the next
 * one starts.
 */
#include "lobby/regions/DisconnectionController.h"
#include "support/GameTest.h"
#include "support/Party.h"

namespace Halvesk {

namespace {

using PlayerNameTest = GameTest;

std::string NameOf(Client& game) {
    return game.Do("prefs")["values"]["PlayerName"];
}

// Needs the main window and ends there again. A single key is enough to set the whole name, since
// the first key replaces the name already in the field: Robin becomes z.
void TypeName(Client& game, const std::string& key) {
    for (const std::string& button : std::vector<std::string>{"Settings", "PlayerName", key, "Continue", "Back"}) {
        game.Click(button);
    }
}

void VisitAMatch(Client& game) {
    game.EnterMatch();
    game.Click("Quit");
    game.Click("Yes");
    game.GoToMainMenu();
}

TEST(ChosenNameTest, LastsThroughMatchesAndRestartsAndYieldsToTheCommandLineForOneRun) {
    const TemporaryFolder folder;
    {
        DriverProcess game(folder.Path(), {"--name", "Robin"});
        game.GoToMainMenu();
        TypeName(game, "z");
        VisitAMatch(game);
        EXPECT_EQ(NameOf(game), "z");
    }
    {
        // Marian counts for this run only. The next launch has no name on its command line and
        // must find z, so the argument must not have been stored.
        DriverProcess game(folder.Path(), {"--name", "Marian"});
        game.GoToMainMenu();
        EXPECT_EQ(NameOf(game), "Marian");
    }
    DriverProcess game(folder.Path());
    game.GoToMainMenu();
    EXPECT_EQ(NameOf(game), "z");

    // Opening the name window and leaving it without typing must keep the name.
    for (const char* button : {"Settings", "PlayerName", "Back"}) {
        game.Click(button);
    }
    EXPECT_EQ(NameOf(game), "z");
}

TEST(ChosenNameTest, AnArcadesGuestKeepsItButDoesNotLeaveItToTheNext) {
    const TemporaryFolder folder;
    {
        DriverProcess game(folder.Path(), {"--build", "arcade"});
        game.GoToMainMenu();
        TypeName(game, "z");
        for (const char* button : {"Singleplayer", "Start"}) {
            game.Click(button);
        }
        game.Until("GameController state: Menu");
        game.Step(1.5f);
        game.Click("Quit");
        game.Click("Yes");
        game.GoToMainMenu();
        EXPECT_EQ(NameOf(game), "z");
    }
    DriverProcess next(folder.Path(), {"--build", "arcade"});
    next.Until("Loaded scene: MainMenu");
    next.Step(1);
    // Nothing has been clicked yet, so the previous guest's name must be gone by the time the menu
    // is up.
    EXPECT_NE(NameOf(next), "z");
}

TEST_F(PlayerNameTest, ANameFromTheCommandLineSurvivesALookAtTheWindowThatChangesIt) {
    Launch({"--name", "Robin"});
    GoToMainMenu();
    Click("Settings");
    Click("PlayerName");
    EXPECT_EQ(NameOf(*this), "Robin");
    EXPECT_TRUE(HasButton("Back"));
    Click("Back");
    EXPECT_EQ(NameOf(*this), "Robin");
}

TEST_F(PlayerNameTest, AnInterruptedGuestIsOfferedNoWayOutOfTheQueue) {
    Launch({"--build", "arcade"});
    Until("Loaded scene: MainMenu");
    Step(1);
    Click("Continue");
    DisconnectionController::OnDisconnection();
    Click("Continue");
    // Opened from the settings this window has a Back button; as a step of the first start it must
    // not, even after a disconnection interrupted it.
    EXPECT_TRUE(HasButton("Generate"));
    EXPECT_FALSE(HasButton("Back"));
}

} // namespace

} // namespace Halvesk
