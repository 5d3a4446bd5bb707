/*
 * Builds the menu of a running match under one root: a set of windows for a single player and
 * another for multiplayer, both left inactive. AddMatchMenu makes the components that the sets
 * share, bundles them as MenuOwners and runs the two builders, which hand their windows to
 * SingleMultiSwitcher and PauseMenuWave. Each builder gathers its windows in a list of transitions
 * and makes the transition controllers from it at the end, so a window must be in the list before
 * that. The game-over elements are switched off last, once the multiplayer builder has named them.
 */
#include "content/windows/match/MatchMenu.h"

#include "content/windows/Icons.h"
#include "content/windows/Scoreboards.h"
#include "content/windows/devtools/TesterWindows.h"
#include "content/windows/match/LeaderboardsWindow.h"
#include "content/windows/match/MatchMenuParts.h"
#include "content/windows/match/PlainPausePanel.h"
#include "content/windows/settings/MatchSettingsWindows.h"
#include "coop/pause/PauseMenuManager.h"
#include "coop/windows/GameOverMenuSingleplayer.h"
#include "coop/windows/MatchMenuSwitches.h"
#include "coop/windows/MatchWindowControllers.h"
#include "coop/windows/PauseMenuWave.h"
#include "coop/windows/PausedMatchSummary.h"
#include "devtools/TesterMenu.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "foundation/match/MatchSceneController.h"
#include "foundation/rooms/RoomNameSetter.h"
#include "platform/widgets/Text.h"
#include "progression/experience/LevelUI.h"
#include "pvp/tournament/entry/JoinTournamentPortal.h"
#include "ui/localization/Localizers.h"
#include "ui/match/GoldUI.h"
#include "ui/match/MenuController.h"
#include "ui/match/SingleMultiSwitcher.h"
#include "ui/match/StartWindowWSController.h"
#include "ui/menu/ContentSwitchers.h"
#include "ui/menu/LeaderboardSwitches.h"
#include "ui/scoreboards/PlayerTitlesBoardController.h"
#include "ui/settings/SettingMenuArcadePinner.h"
#include "ui/windows/ViewCentredWindow.h"

namespace Halvesk {
namespace {

/// What both sets of windows are wired to.
struct MenuOwners {
    // References to parts that live elsewhere, owned by none of them here. AddMatchMenu fills the
    // struct by position, so the order of these fields has to match the order there.
    SceneObject& root;
    PauseMenuWave& menu;
    SingleMultiSwitcher& switcher;
    MatchSceneController& match;
    JoiningTournamentDuringMatchController& joiningTournament;
    TesterMenu& tester;
    /// Of a wave match.
    bool hasLeaderboards;
};

/// Lets the set's windows be put away together, and the set shown again, without going through its transitions.
void AddMenuWindowsController(SceneObject& menu, std::vector<Ref<SceneObject>> windows) {
    auto& controller = menu.Add<MenuWindowsController>();
    // The set itself is the parent, so it can be hidden or shown as a whole, beside the list of
    // its separate windows.
    controller.menuWindowsParent = menu;
    controller.menuWindows = std::move(windows);
}

/// Whether the player wants to leave the match for the tournament that the portal invites him to.
SceneObject& AddJoinTournamentConfirmation(SceneObject& menu, JoiningTournamentDuringMatchController& joining) {
    Area window = AddWindow<JoiningToTournamentConfirmationLocalizer>(menu, "JoinTournamentConfirmation", {900, 460},
                                                                      &CoreTexts::lbTournament);
    auto& controller = window.Object().Add<JoiningToTournamentConfirmationController>();
    // Each set builds a confirmation of its own, but both lead to the one controller on the menu's
    // root.
    controller.joiningTournamentDuringMatchController = joining;
    // It opens on a shot at the portal, off to the side of the menu's place.
    window.Object().Add<ViewCentredWindow>().distance = Kit::ReadingDistance;
    const std::vector<Area> buttons = CutButtonRow(window, 2);
    const Button no = AddButton(buttons[0], "No", &CoreTexts::lbNo)
                          .OnPress(controller, &JoiningToTournamentConfirmationController::OnNoClick);
    const Button yes = AddButton(buttons[1], "Yes", &CoreTexts::lbYes, ButtonLook::Primary)
                           .OnPress(controller, &JoiningToTournamentConfirmationController::OnYesClick);
    controller.noText = no.label;
    controller.yesText = yes.label;
    controller.confirmationText = AddLabel(window, &CoreTexts::txtAreYouSureYouWantToJoinTournament, {.size = 42});
    return window.Object();
}

// Works for a controller that has OnSettings and OnQuit. Settings comes first among the
// parameters, yet all callers pass buttons[1] for it and buttons[0] for quitting, so Quit stands
// first in the row.
template <class Controller>
void AddSettingsAndQuit(const Area& settings, const Area& quit, Controller& controller) {
    AddButton(settings, "Settings", &CoreTexts::btSettings).OnPress(controller, &Controller::OnSettings);
    AddButton(quit, "Quit", &CoreTexts::btQuit, ButtonLook::Danger).OnPress(controller, &Controller::OnQuit);
}

void AddArcadeLayout(SceneObject& menu, SettingMenuArcadePinner& pinner, const EarningsDisplay& earnings) {
    auto& arcade = menu.Add<PauseMenuArcadeObjectsEnabler>();
    arcade.settingMenuArcadePinner = pinner;
    // The earnings are the one group named as not belonging to arcade mode. The game-over window
    // has positions prepared for the case that they are missing.
    arcade.nonArcadeModeObjects = {earnings.group};
}

/// Hidden in a build without leaderboards.
template <class Controller>
void AddLeaderboardsButton(const Area& area, Controller& controller) {
    const Button button =
        AddButton(area, "Leaderboards", &CoreTexts::btLeaderboards).OnPress(controller, &Controller::OnLeaderboards);
    // Placed on the area's object and not on the button, so that it is not part of what it hides.
    area.Object().Add<LeaderboardDisabler>().leaderboardsButton = button.object;
}

Area AddStartWindow(SceneObject& menu, bool hasLeaderboards) {
    Area window = AddWindow<StartMenuLocalizer>(menu, "StartWindow", {hasLeaderboards ? 1100.0f : 760.0f, 400});
    auto& controller = window.Object().Add<StartWindowWSController>();
    // buttons[2] exists only with leaderboards, which is why the button is added under the same
    // condition; the window is 340 wider to make room for it.
    const std::vector<Area> buttons = CutButtonRow(window, hasLeaderboards ? 3 : 2);
    if (hasLeaderboards) {
        AddLeaderboardsButton(buttons[2], controller);
    }
    AddButton(window.Centered({560, 130}), "Start", &CoreTexts::btStartGame, ButtonLook::Primary)
        .OnPress(controller, &StartWindowWSController::OnStartGame);
    AddSettingsAndQuit(buttons[1], buttons[0], controller);
    AddTesterButton(Area(window).CutTop(Kit::ButtonHeight, 0).CutRight(200, 0), controller);
    return window;
}

/// The number of waves that a match has seen, which on an escort are its stages.
Caption RoundsCaption() {
    // The caption is a function, so the map is looked at when the text is asked for and not when
    // the window is built. With no map known it falls back to the word for waves; on a Payload map
    // it gives the word for stages, in both cases followed by a colon.
    return [] {
        const bool hasStages = GameInfoCore::MapInfo && GameInfoCore::MapInfo->GameType == GameType::Payload;
        return (hasStages ? CoreTexts::lbStage : CoreTexts::lbWave) + ":";
    };
}

Area AddSinglePlayerPauseWindow(SceneObject& menu) {
    Area window = AddWindow<PauseMenuLocalizer>(menu, "PauseWindow", {1000, 430}, &CoreTexts::lbPause);
    auto& controller = window.Object().Add<PauseWindowWSController>();
    const std::vector<Area> buttons = CutButtonRow(window, 3);
    AddSettingsAndQuit(buttons[1], buttons[0], controller);
    AddButton(buttons[2], "Continue", &CoreTexts::btContinue, ButtonLook::Primary)
        .OnPress(controller, &PauseWindowWSController::OnContinue);
    // The cuts are made on a temporary copy, so the button lies in the top right corner without
    // taking space from `window`. The figures below are still laid out over the whole remaining
    // area.
    AddTesterButton(Area(window).CutTop(Kit::ButtonHeight, 0).CutRight(200, 0), controller);

    const std::vector<Area> figures = window.Columns(2);
    auto& summary = window.Object().Add<PausedMatchSummary>();
    summary.wavesText = AddFigure(figures[0], RoundsCaption());
    summary.pointsText = AddFigure(figures[1], &CoreTexts::lbPoints);
    return window;
}

std::pair<Area, EarningsDisplay> AddGameOverWindow(SceneObject& menu, bool hasLeaderboards) {
    Area window = AddWindow<GameOverMenuLocalizer>(menu, "GameOverWindow", {hasLeaderboards ? 1460.0f : 1060.0f, 640},
                                                   &CoreTexts::lbGameOver);
    auto& controller = window.Object().Add<GameOverWindowWSController>();
    // There are four buttons with leaderboards and three without. Restart is taken from the end of
    // the row, so it is buttons[3] or buttons[2] and needs no condition.
    const std::vector<Area> buttons = CutButtonRow(window, hasLeaderboards ? 4 : 3);
    AddSettingsAndQuit(buttons[1], buttons[0], controller);
    if (hasLeaderboards) {
        AddLeaderboardsButton(buttons[2], controller);
    }
    AddButton(buttons.back(), "Restart", &CoreTexts::btRestart, ButtonLook::Primary)
        .OnPress(controller, &GameOverWindowWSController::OnRestart);

    const std::vector<Area> rows = window.Rows(3);
    const std::vector<Area> figures = rows[1].Columns(2);
    // Added to the set and not to the window, so it is still there while the window is put away.
    auto& result = menu.Add<GameOverMenuSingleplayer>();
    result.gameOverWindow = window.Object();
    result.yourStrongholdHasFallenTransform =
        AddLabel(rows[0], &GameOverMenuSingleplayer::ResultText, {.size = Kit::LargeText, .color = Kit::RedInk})
            .Object();
    result.deliveredColor = Kit::Ink;
    result.wavesText = AddFigure(figures[0], RoundsCaption());
    result.pointsText = AddFigure(figures[1], &CoreTexts::lbPoints);
    // What moves is the parent of the number, and the arcade position below is worked out from
    // that same object. Both must change together, as local positions are relative to the object's
    // own parent.
    result.waveTransform = result.wavesText->Object().Parent();
    result.pointsTransform = result.pointsText->Object().Parent();

    // Without the earnings, the two rows above them sink to the middle.
    const Vector3 sink = (rows[2].Center() - rows[1].Center()) / 2;
    result.arcadeYourStrongholdHasFallenPosition = result.yourStrongholdHasFallenTransform->LocalPosition() + sink;
    result.arcadeWavePosition = result.waveTransform->LocalPosition() + sink;
    result.arcadePointsPosition = result.pointsTransform->LocalPosition() + sink;
    return {window, AddEarningsDisplay(rows[2].Inset(30, 0))};
}

// Returns the store's view, or null for a match without leaderboards.
Ref<LeaderboardViewController> AddSinglePlayerWindows(const MenuOwners& owners) {
    SceneObject& menu = owners.root.AddChild("SinglePlayer");
    const Area start = AddStartWindow(menu, owners.hasLeaderboards);
    const Area pause = AddSinglePlayerPauseWindow(menu);
    const auto [gameOver, earnings] = AddGameOverWindow(menu, owners.hasLeaderboards);

    // The list in `shared` collects what can be opened from any of the set's main windows:
    // settings, confirmations, the leaderboards and the tester's windows. The start, pause and
    // game-over windows stay out of it, as each of them is the home window of a controller of its
    // own.
    MatchSettingsWindows shared = AddMatchSettingsWindows(menu, false);
    Ref<LeaderboardViewController> leaderboards;
    if (owners.hasLeaderboards) {
        // The services hang on the menu's root and not on this set, which is made inactive at the
        // end, so that results can be written while the set is hidden.
        const LeaderboardsWindow window = AddLeaderboardsWindow(menu, owners.root.AddChild("Leaderboards"));
        shared.transitions.push_back({WindowType::Leaderboards, window.window.Object()});
        leaderboards = window.store;
    }
    shared.transitions.push_back({WindowType::ConfirmationQuit, AddQuitConfirmation(menu, owners.match).Object()});
    shared.transitions.push_back(
        {WindowType::ConfirmationRestart, AddRestartConfirmation(menu, owners.match).Object()});
    shared.transitions.push_back(
        {WindowType::JoinTournamentConfirmation, AddJoinTournamentConfirmation(menu, owners.joiningTournament)});
    AddTesterWindows(menu, owners.tester, shared.transitions);
    AddArcadeLayout(menu, shared.pinner, earnings);

    // "Back" leads to the start window at first, then to the pause window, then to the game-over window.
    AddTransitions(menu, start, shared.transitions);
    auto& transitions = menu.Add<WaveTransitionControllerSwitcher>();
    // Both are made from the same list as the start window's controller and differ in the window
    // they return to. They are switched off below, which leaves the start window's controller as
    // the one in force at first.
    transitions.pauseTransitionControllerGO = AddTransitions(menu, pause, shared.transitions).Object();
    transitions.gameOverTransitionControllerGO = AddTransitions(menu, gameOver, shared.transitions).Object();
    transitions.pauseTransitionControllerGO->SetActive(false);
    transitions.gameOverTransitionControllerGO->SetActive(false);

    SingleMultiSwitcher& switcher = owners.switcher;
    switcher.singlePlayerMenu = menu;
    switcher.startWindowSingleplayer = start.Object();
    switcher.pauseWindowSingleplayer = pause.Object();
    switcher.gameOverWindowSingleplayer = gameOver.Object();
    // The game-over window is left out here, since it does not belong to the pause menu, but it is
    // included in the list for MenuWindowsController below.
    switcher.windowsInPauseMenuSingleplayer = WindowsOf({start.Object(), pause.Object()}, shared.transitions);
    switcher.singlePlayerLevelIndicator = earnings.level;
    switcher.singlePlayerGoldUI = earnings.gold;
    AddMenuWindowsController(menu, WindowsOf({start.Object(), pause.Object(), gameOver.Object()}, shared.transitions));
    // Done after everything is wired, so the set waits hidden with its windows complete.
    menu.SetActive(false);
    return leaderboards;
}

/// Start and Continue take turns in one place, and so do the two notices.
void AddMultiplayerControls(Area& window, PauseMenuWave& menu) {
    // `window` is taken by reference, so the button row and the notice strip are gone from the
    // caller's area when this returns. The scoreboard is laid out in what remains.
    auto& controller = window.Object().Add<PauseWindowWMController>();
    const std::vector<Area> buttons = CutButtonRow(window, 3);
    AddSettingsAndQuit(buttons[1], buttons[0], controller);
    menu.startButton = AddButton(buttons[2], "Start", &CoreTexts::btStart, ButtonLook::Primary)
                           .OnPress(controller, &PauseWindowWMController::OnStart)
                           .object;
    // Takes the same place as Start. OnContinue is named through PauseWindowWSController, from
    // which the multiplayer controller inherits it.
    menu.continueButton = AddButton(buttons[2], "Continue", &CoreTexts::btContinue, ButtonLook::Primary)
                              .OnPress(controller, &PauseWindowWSController::OnContinue)
                              .object;

    const Area notice = window.CutTop(Kit::RowHeight);
    menu.waitingForTheHostText = AddLabel(notice, &CoreTexts::lbWaitingForHostToStartTheGame).Object();
    menu.youAreKilledText = AddLabel(notice, {}, {.color = Kit::RedInk}).Object();
    // In each of the two places the parts lie on top of one another. All four start hidden so that
    // none overlap before PauseMenuWave, which holds them, picks what to show.
    for (SceneObject* part :
         {menu.startButton, menu.continueButton, menu.waitingForTheHostText, menu.youAreKilledText}) {
        part->SetActive(false);
    }
}

void AddFastShootingIcon(const Area& area) {
    auto& shooting = area.Object().Add<FastShootingLockIconSwitcher>();
    // The image starts without a sprite; the switcher has both to choose from.
    shooting.fastShootingLockImage = AddIcon(area, {}, Kit::FadedInk);
    shooting.fastShootingLockedSprite = Icons::FastShootingLocked();
    shooting.fastShootingUnlockedSprite = Icons::FastShooting();
}

/// On a plate below the board's right half: the town's health board stands in front of the left one.
void AddRoomName(SceneObject& window) {
    // The shift is from the board's centre. The board is 1320 by 900, so its lower edge is at -450
    // and the plate's middle, at -525, is 75 below it. Across, the plate runs from 30 to 630,
    // inside the right half, which ends at 660. A change of the board's size calls for new numbers
    // here.
    const Area plate = Area(window, {600, Kit::RowHeight}).Shifted({330, -525});
    AddPlate(plate, Palette::DarkLeather, 14);
    AddLabel(plate.Inset(16, 4), {}, {.color = Kit::Cream}).Object().Add<RoomNameSetter>();
}

MatchMenu AddMultiplayerWindows(const MenuOwners& owners, VotedPauseController& votedPause) {
    SceneObject& menu = owners.root.AddChild("Multiplayer");
    Area window = AddWindow<ScoreboardLocalizer>(menu, "PauseWindow", {1320, 900});
    // The title starts empty, since PauseMenuWave holds it as the text for the waves.
    owners.menu.wavesText = AddTitle(window, {});
    AddRoomName(window.Object());
    // A copy of the top strip, taken before AddMultiplayerControls cuts the same strip from
    // `window`. The game-over label, the shooting icon and the tester's button thus share the line
    // of the notices instead of taking a second one.
    const Area notice = Area(window).CutTop(Kit::RowHeight);
    AddMultiplayerControls(window, owners.menu);

    // While the match runs, the strip under the scores is for breaks; afterwards, for its outcome.
    const Area strip = window.CutBottom(140);
    const Area outcome = strip.Group("Outcome");
    // The earnings take the upper row and the countdown the lower one.
    const std::vector<Area> outcomeRows = outcome.Rows(2, 0);
    const EarningsDisplay earnings = AddEarningsDisplay(outcomeRows[0].Inset(100, 0));
    Text& countdown = AddLabel(outcomeRows[1]);
    // Only the text is disabled, not its object, so the countdown stays unseen when the outcome
    // appears, until something enables it. It is returned in MatchMenu for that.
    countdown.SetEnabled(false);
    const Text& gameOver = AddLabel(notice, &CoreTexts::lbGameOver, {.size = Kit::LargeText, .color = Kit::RedInk});
    // An empty object on the root, outside both sets, returned so that others can hang things on
    // it that belong to the end of the match.
    SceneObject& whenOver = owners.root.AddChild("WhenOver");
    // Relies on AddMatchMenu having set gameOverElements beforehand. The outcome's group brings
    // the earnings and the countdown with it.
    owners.menu.gameOverElements->elementsToDisable = {outcome.Object(), gameOver.Object(), whenOver};
    AddScoreboard(window.Narrowed(1000));
    // Gets the same area as the scoreboard, so the two boards lie in one place and are not meant
    // to be seen together.
    PlayerTitlesBoardController& titles = AddTitlesBoard(window.Narrowed(1000));
    // Stands on the object of PauseMenuWave, the menu's root, and so is not switched off with this
    // set.
    owners.menu.Object().Add<AddFeatsCallback>().playerTitlesBoard = titles;

    AddFastShootingIcon(Area(notice).CutRight(Kit::RowHeight));
    // The controller was added by AddMultiplayerControls, so this has to come after that call.
    AddTesterButton(Area(notice).CutLeft(200, 0), *window.Object().Get<PauseWindowWMController>());

    // Asked once, while the menu is built; in a release build the panel does not exist at all.
    if (!GameInfoCore::isReleaseBuild) {
        AddPlainPausePanel(window.Object(), owners.match);
    }

    MatchSettingsWindows shared = AddMatchSettingsWindows(menu, true);
    shared.transitions.push_back({WindowType::ConfirmationQuit, AddQuitConfirmation(menu, owners.match).Object()});
    shared.transitions.push_back(
        {WindowType::JoinTournamentConfirmation, AddJoinTournamentConfirmation(menu, owners.joiningTournament)});
    AddTesterWindows(menu, owners.tester, shared.transitions);
    AddArcadeLayout(menu, shared.pinner, earnings);

    SingleMultiSwitcher& switcher = owners.switcher;
    switcher.multiplayerMenu = menu;
    switcher.pauseWindowMultiplayer = window.Object();
    switcher.windowsInPauseMenuMultiplayer = WindowsOf({window.Object()}, shared.transitions);
    switcher.multiplayerPlayerLevelIndicator = earnings.level;
    switcher.multiplayerPlayerGoldUI = earnings.gold;
    // One window serves for the pause and for the end of the match here, so the list for the pause
    // menu is also the complete list, unlike in the single player's set.
    AddMenuWindowsController(menu, switcher.windowsInPauseMenuMultiplayer);
    menu.SetActive(false);
    // For the same reason one transition controller is enough. The group for the pause vote lies
    // on the same strip as the outcome, each with its own object, so one can be shown without the
    // other.
    return {.multiplayerMenu = menu,
            .multiplayerTransitions = AddTransitions(menu, window, shared.transitions),
            .pauseVote = strip.Group("PauseVote"),
            .votedPauseDisplay = AddVotedPauseDisplay(strip, menu, votedPause),
            .countdown = countdown,
            .titlesBoard = titles,
            .whenOver = whenOver};
}

} // namespace

MatchMenu AddMatchMenu(Scene& scene, MatchSceneController& match, VotedPauseController& votedPause,
                       bool hasLeaderboards) {
    SceneObject& root = scene.Add("MatchMenu");
    root.Add<PauseMenuManager>().PauseMenuRootTransform = root;
    // The components are added while the braces are evaluated, which runs from left to right in
    // the order of the struct's fields.
    const MenuOwners owners{root,
                            root.Add<PauseMenuWave>(),
                            root.Add<SingleMultiSwitcher>(),
                            match,
                            root.Add<JoiningTournamentDuringMatchController>(),
                            AddTesterMenu(scene),
                            hasLeaderboards};
    owners.menu.singleMultiSwitcher = owners.switcher;
    // Has to be set before the builders run, because AddMultiplayerWindows writes its list of
    // elements through this reference.
    owners.menu.gameOverElements = root.Add<GameOverElementsController>();
    owners.switcher.pauseMenu = owners.menu;

    const Ref<LeaderboardViewController> leaderboards = AddSinglePlayerWindows(owners);
    MatchMenu menu = AddMultiplayerWindows(owners, votedPause);
    // Only the single player's set has leaderboards, so the view is carried over from there; it is
    // null when hasLeaderboards is false.
    menu.leaderboards = leaderboards;
    // Must follow AddMultiplayerWindows: before it the list is still empty, and the game-over
    // label and the outcome would stay in view from the start.
    owners.menu.gameOverElements->DisableGameOverElements();
    return menu;
}

} // namespace Halvesk
