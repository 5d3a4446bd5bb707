// The pieces of the menus of other modes and editions, which no scene of this game holds.
#include "foundation/game/GameInfo.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/scenes/LoadingScreenController.h"
#include "platform/input/Input.h"
#include "platform/widgets/Text.h"
#include "support/SceneTest.h"
#include "ui/first_start/ControlsWindowVRPlatformDependentShower.h"
#include "ui/match/MenuController.h"
#include "ui/menu/LeaderboardSwitches.h"
#include "ui/menu/TournamentSwitches.h"
#include "ui/settings/SettingsRows.h"

namespace Halvesk {

namespace {

class MenuPiecesTest : public SceneTest {
protected:
    /// A new child of `panels`.
    SceneObject& Panel(std::string name, bool isShown = true) {
        SceneObject& panel = panels.AddChild(std::move(name));
        panel.SetActive(isShown);
        return panel;
    }

    /// The names of the panels that are shown.
    std::string Shown() const {
        std::string names;
        for (const SceneObject* panel : panels.Children()) {
            // The space goes in front of each name but the first, so no panels shown gives an
            // empty string.
            names += panel->IsActive() ? (names.empty() ? "" : " ") + panel->name : "";
        }
        return names;
    }

    /// A started component, which `setUp` has been given first.
    template <class Piece>
    static Piece& Started(const std::function<void(Piece&)>& setUp) {
        // The set-up runs inside Spawn and the frames are stepped afterwards, so the component
        // finds its fields filled when it starts. Callers have to name Piece, because it can't be
        // deduced from a lambda passed as a std::function.
        SceneObject& root = Spawn([&](SceneObject& object) { setUp(object.Add<Piece>()); });
        StepFrames();
        return *root.Get<Piece>();
    }

    SceneObject& panels = NewObject("Panels");
};

TEST_F(MenuPiecesTest, AnEscortsMenuGoesFromTheHostsStartToTheResultWithoutALocalPlayer) {
    InputAction& trigger = Input::Action(Hand::Left, Control::Trigger);
    auto& menu = Started<MenuController>([&](MenuController& piece) {
        piece.menuGameObject = panels;
        piece.mainWindow = Panel("main", false);
        // The settings panel starts out shown and the main one hidden, so ShowMenu has to change
        // both to arrive at "main start".
        piece.windows = {piece.mainWindow, Panel("settings")};
        piece.startButton = Panel("start", false);
        piece.waitingForHostToStartTheGameText = Panel("waiting");
        piece.continueButton = Panel("continue", false);
        piece.infoText = Panel("info", false).Add<Text>();
        piece.leftInteractionInput = trigger;
        piece.rightInteractionInput = Input::Action(Hand::Right, Control::Trigger);
    });
    menu.SetMasterStartMenu();
    menu.ShowMenu();
    EXPECT_EQ(Shown(), "main start");

    menu.SwitchToDuringGameMenu();
    // The press is raised directly on the action, without polling a device. It must change nothing
    // while the menu's input is not enabled; the same press closes the menu once inputEnabled is
    // set.
    trigger.OnPressed();
    EXPECT_EQ(Shown(), "main continue");
    menu.inputEnabled = true;
    trigger.OnPressed();
    EXPECT_EQ(Shown(), "");

    menu.ShowCartDestroyedMenu();
    EXPECT_EQ(Shown(), "main info");
    EXPECT_EQ(menu.infoText->text, "Cart destroyed!");
}

/// A headset whose name the game does not know, with the controllers that its runtime chose.
struct UnknownHeadset : InputSource {
    void Poll(InputState&) override {}
    void Pulse(Hand, float, float) override {}
    std::string DeviceModel() const override { return "Paper Visor"; }
    std::string_view ControllerProfile() const override { return profile; }

    // The test changes this between polls, as a runtime would when it settles on other
    // controllers.
    std::string profile;
};

TEST_F(MenuPiecesTest, TheControlsBoardShowsTheControlsOfTheControllersThatTheRuntimeChose) {
    UnknownHeadset headset;
    // The source is a local object registered by pointer, so it has to be unregistered at the end
    // of the test, before it is destroyed.
    Input::SetSource(&headset);
    Started<ControlsWindowVRPlatformDependentShower>([this](ControlsWindowVRPlatformDependentShower& shower) {
        shower.SteamVRHTCViveControlsWindow = Panel("Pads", false);
        shower.SteamVROculusRiftControlsWindow = Panel("Touch", false);
        shower.SteamVRWMRControlsWindow = Panel("Motion", false);
        shower.OculusVROculusRiftControlsWindow = Panel("OculusApp", false);
        shower.OculusVROculusQuestControlsWindow = Panel("Quest", false);
        shower.picoNeo3ControlsWindow = Panel("Pico", false);
        shower.simpleControllerControlsWindow = Panel("TriggerAndMenu", false);
    });
    EXPECT_EQ(Shown(), "Motion") << "a guess, until the runtime has chosen";
    // The index controller has no board of its own among the seven and shares the one called Pads.
    const std::pair<const char*, const char*> choices[] = {{"khr/simple_controller", "TriggerAndMenu"},
                                                           {"valve/index_controller", "Pads"},
                                                           {"oculus/touch_controller", "Touch"}};
    for (const auto& [profile, board] : choices) {
        headset.profile = std::string("/interaction_profiles/") + profile;
        // The poll alone must switch the board; no frame is stepped between it and the check.
        Input::Poll();
        EXPECT_EQ(Shown(), board) << profile;
    }
    Input::SetSource(nullptr);
}

TEST_F(MenuPiecesTest, AGroupOfWindowsStaysVisibleWhenItsWindowsHideAndBackReopensOne) {
    SceneObject& pause = Panel("pause");
    auto& group = Started<MenuWindowsController>([&](MenuWindowsController& piece) {
        piece.menuWindowsParent = panels;
        piece.menuWindows = {pause, Panel("settings")};
    });
    auto& back = Started<BackFromSettingsWindowOpeningController>([&](auto& piece) { piece.SetWindowToOpen(pause); });
    // HideWindows hides the listed windows but not their parent, and IsMenuVisible still answers
    // true. That leaves the group ready for OpenProperWindow, which shows pause without the
    // settings.
    group.HideWindows();
    EXPECT_TRUE(group.IsMenuVisible());
    back.OpenProperWindow();
    EXPECT_EQ(Shown(), "pause");
}

TEST_F(MenuPiecesTest, TheLeaderboardsLeadBackToTheMenuThatOpenedThem) {
    auto& boards = Started<Leaderboards>([&](Leaderboards& piece) {
        piece.StartMenu = Panel("start", false);
        piece.OverMenu = Panel("over");
    });
    // The over panel is shown at first, so the first round has to swap both panels and the second
    // has to swap them back.
    for (const bool isStartMenu : {true, false}) {
        boards.isStartMenu = isStartMenu;
        boards.BackFromLeaderboards();
        EXPECT_EQ(Shown(), isStartMenu ? "start" : "over");
    }
}

TEST_F(MenuPiecesTest, TheBuildDecidesOnTheLobbyAndTheLeaderboardsButton) {
    // Each row gives the flags of a build and the panels expected for it. A tournament build gets
    // the new lobby, but one that is also an arcade build keeps the old one: the third row has
    // both flags set and expects "old", without the button because leaderboards are off.
    const struct {
        bool isTournament;
        bool isArcade;
        bool hasLeaderboards;
        const char* shown;
    } builds[] = {{false, false, true, "old button"}, {true, false, true, "new button"}, {true, true, false, "old"}};
    SceneObject& oldLobby = Panel("old");
    SceneObject& newLobby = Panel("new");
    SceneObject& button = Panel("button");
    for (const auto& build : builds) {
        GameInfo::isTournamentBuild = build.isTournament;
        GameInfoCore::isArcadeBuild = build.isArcade;
        GameInfoCore::IsLeaderboardDisabled = !build.hasLeaderboards;
        // The panels carry over from one round to the next. The third round therefore has to show
        // the old lobby again after the second hid it, and the round that hides the button comes
        // last.
        Started<LobbyContentSwitcher>([&](LobbyContentSwitcher& piece) {
            piece.oldLobby = oldLobby;
            piece.newLobby = newLobby;
        });
        Started<LeaderboardDisabler>([&](LeaderboardDisabler& piece) { piece.leaderboardsButton = button; });
        EXPECT_EQ(Shown(), build.shown);
    }
}

TEST_F(MenuPiecesTest, JoiningATournamentSwapsTheInvitationForAnOverlayUntilItsScenesAreThere) {
    Started<OnJoinCanvasDisabler>([&](auto& piece) {
        piece.miniCanvasObjectToDisable = Panel("invitation");
    }).DisableCanvas();
    // The overlay is created hidden, so it is the start of this component that shows it. The call
    // below announces the loaded scenes, and the overlay goes.
    Started<PlayerTournamentJoiningScreenController>([&](auto& piece) { piece.overlay = Panel("overlay", false); });
    EXPECT_EQ(Shown(), "overlay");
    LoadingScreenController::OnAllRealatedScenesLoaded();
    EXPECT_EQ(Shown(), "");
}

TEST_F(MenuPiecesTest, TheAdvancedSettingsAreTheArcades) {
    // No build flag is set in this test: starting the component is enough to swap the other
    // content for the arcade's.
    Started<AdvancedSettingsContentSwitcher>([&](AdvancedSettingsContentSwitcher& piece) {
        piece.arcadeContent = Panel("arcade", false);
        piece.viveportContent = Panel("other");
    });
    EXPECT_EQ(Shown(), "arcade");
}

} // namespace

} // namespace Halvesk
