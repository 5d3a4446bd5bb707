/*
 * Drives the settings windows through button clicks and checks the stored preferences, the widgets
 * and the effects on the running game. The stored-settings tests run two game processes one after
 * the other on the same folder, so that the second can know the first one's choices only from what
 * was saved. The remaining tests use the fixture's own game, where they can also read settings and
 * objects directly.
 */
#include "ui/settings/SettingsMenu.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Toggle.h"
#include "support/GameTest.h"
#include "support/Party.h"

namespace Halvesk {

namespace {

using SettingsMenuTest = GameTest;

TEST(StoredSettingsTest, EachButtonFlipsItsOwnSettingWhichSurvivesARestart) {
    const struct {
        const char* button;
        const char* key;
        const char* value;
    } settings[] = {
        {"Music", "Music", "False"},
        {"Sounds", "Sounds", "False"},
        {"VoiceChat", "VoiceChat", "False"},
        {"AlwaysSpeak", "PermaVoiceChat", "True"},
        {"SnapTurn", "SnapTurn", "True"},
        {"ArrowHandOffset", "IsArrowHandOffseted", "False"},
        {"Vibrations", "IsControllerVibrationsEnabled", "False"},
        {"LimitTracking", "UserTracking", "True"},
        {"DominantHand", "LeftHand", "True"},
        {"Korean", "Language", "kr"},
    };
    // Declared outside the block so that it outlives the first process and serves the second. The
    // block ends the first game before the next one opens the folder.
    const TemporaryFolder folder;
    Json expected;
    {
        DriverProcess game(folder.Path());
        game.GoToMainMenu();
        expected = game.Do("prefs")["values"];
        game.Click("Settings");
        for (const auto& [button, key, value] : settings) {
            // A setting already at its target value would make the click prove nothing, so the
            // starting value must differ.
            ASSERT_NE(expected[key], value) << key;
            expected[key] = value;
            // The whole set of preferences is compared after each click, so a button that also
            // changes another setting fails here.
            game.Click(button);
            // Objects that keep their order compare by it.
            EXPECT_EQ(nlohmann::json(game.Do("prefs")["values"]), nlohmann::json(expected)) << button;
        }
        EXPECT_TRUE(game.Shows("왼손"));
    }

    DriverProcess again(folder.Path());
    again.GoToMainMenu();
    // The button is now asked for by the Korean word for settings, which depends on the language
    // choice having been restored.
    again.Click("설정");
    EXPECT_TRUE(again.Shows("왼손"));
    const Json stored = again.Do("prefs")["values"];
    for (const auto& [button, key, value] : settings) {
        EXPECT_EQ(stored[key], value) << key;
    }
}

TEST(StoredSettingsTest, AnArcadeOwnersChoicesSurviveARestart) {
    const TemporaryFolder folder;
    Json chosen;
    {
        DriverProcess game(folder.Path(), {"--build", "arcade"});
        game.GoToMainMenu();
        // The order counts: auto-join is offered only once a private server and a default region
        // have been chosen, so its button comes last.
        for (const char* button : {"Settings", "ArcadeSettings", "Blood", "Chinese", "Setup", "Create", "Continue",
                                   "DefaultRegion", "UnitedStates", "AutoJoin"}) {
            game.Click(button);
        }
        chosen = game.Do("prefs")["values"];
    }
    // The later comparison only matches one run against the other; these two checks show that the
    // clicks had an effect in the first place.
    EXPECT_EQ(chosen["IsBloodEnabled"], "False");
    EXPECT_EQ(chosen["IsAutoJoinEnabled"], "True");

    const ServerProcess server;
    DriverProcess again(folder.Path(), {"--build", "arcade", "--server", server.Address()});
    again.Until("Loaded scene: MainMenu");
    again.Step(0.1f);
    const Json stored = again.Do("prefs")["values"];
    // Using at() makes a missing key throw, where two absent values could otherwise pass as equal.
    for (const char* key : {"IsBloodEnabled", "Language", "localServer", "isUsingLocalServer", "DefaultServer",
                            "usingDefaultCloudRegionCode", "IsAutoJoinEnabled"}) {
        EXPECT_EQ(stored.at(key), chosen.at(key)) << key;
    }
    EXPECT_FALSE(again.HasButton("Continue")) << "auto-join skips the first-start windows";
}

TEST_F(SettingsMenuTest, ASettingChangesOnceAFrameAndTakesEffectAtOnce) {
    GoToMainMenu();
    Click("Settings");
    SettingsMenu& menu = *Scenes::FindObject("Settings window")->Get<SettingsMenu>();
    // The added listener makes one click call ToggleSounds once more in the same frame. If two
    // calls both counted, they would cancel out and leave the sounds on.
    menu.soundsToggle->OnValueChanged.Add(&menu, &SettingsMenu::ToggleSounds);
    Click("Sounds");
    EXPECT_FALSE(menu.soundsToggle->IsOn());
    EXPECT_EQ(AudioListener::volume, 0);
}

TEST_F(SettingsMenuTest, AutoJoinNeedsAPrivateServerAndADefaultRegion) {
    Launch({"--build", "arcade"});
    GoToMainMenu();
    Click("Settings");
    Click("ArcadeSettings");
    EXPECT_FALSE(HasButton("AutoJoin"));
    EXPECT_FALSE(HasButton("PrivateServer"));
    EXPECT_FALSE(HasButton("Europe"));

    for (const char* button : {"Setup", "Create", "Continue", "DefaultRegion", "Europe", "AutoJoin"}) {
        Click(button);
    }
    EXPECT_TRUE(Shows("(" + SettingsUtility::LocalServerCode() + ")"));
    EXPECT_EQ(SettingsUtility::DefaultCloudRegionCode(), CloudRegionCode::eu);
    EXPECT_TRUE(SettingsUtility::IsAutoJoinEnabled());

    // Each round removes one of the two conditions and restores it. DefaultRegion is its own off
    // and on switch, while the server choice has two buttons. Restoring the condition must not
    // turn auto-join back on by itself.
    for (const auto& [off, on] : {std::pair{"DefaultRegion", "DefaultRegion"}, {"GlobalServer", "PrivateServer"}}) {
        Click(off);
        EXPECT_FALSE(HasButton("AutoJoin")) << off;
        Click(on);
        EXPECT_FALSE(SettingsUtility::IsAutoJoinEnabled()) << off;
        // Enables auto-join again, so that the next round starts with something to lose.
        Click("AutoJoin");
    }
}

TEST_F(SettingsMenuTest, APausedMatchReachesAndLeavesEverySettingsWindow) {
    StartMatch();
    Press("menu");
    ASSERT_EQ(Time::Scale(), 0);
    for (const char* button : {"Settings", "Music", "Controls", "Back", "PlayerName", "UP", "Z", "ENTER", "Back",
                               "Quit", "No", "Continue"}) {
        // Checked before each click, up to and including the one on Continue, so no window along
        // the way may resume the match. The windows must therefore work while game time stands
        // still.
        EXPECT_EQ(Time::Scale(), 0) << button;
        Click(button);
    }
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(SettingsUtility::IsMusicEnabled());
    EXPECT_EQ(GameInfoCore::PlayerName(), "Z");
    EXPECT_THAT(Do("buttons")["buttons"], testing::IsEmpty());
}

} // namespace

} // namespace Halvesk
