/*
 * Builds three scenes: the tournament room, the start of the test bot's build and a page for
 * trying out the web service. BuildTournamentMenu makes three hidden parts for host, player and
 * rules, fills them with windows and controllers, and then joins these by assigning references
 * between them. The helpers return what they add because the joining comes later: the lobby menu,
 * standings and host windows are tied to the rules only when both sides exist. AddTournamentRules
 * does the same within the rules, and leaves the links to windows and maps to its caller. The hall
 * player is shared by all three scenes.
 */
#include "content/scenes/TournamentScene.h"

#include "content/Builds.h"
#include "content/scenes/SceneServices.h"
#include "content/scenes/TournamentHostWindows.h"
#include "content/scenes/player/MenuRig.h"
#include "content/templates/ui/PlayerDisplays.h"
#include "content/windows/Icons.h"
#include "content/windows/TournamentStandings.h"
#include "content/windows/WindowKit.h"
#include "content/windows/match/LeaderboardsWindow.h"
#include "content/windows/settings/SettingsWindow.h"
#include "devtools/tournament/TournamentTestingBotController.h"
#include "devtools/tournament/TournamentWebTesters.h"
#include "platform/network/NetworkView.h"
#include "platform/scene/Scene.h"
#include "pvp/tournament/TournamentGameStateController.h"
#include "pvp/tournament/TournamentGroupDivider.h"
#include "pvp/tournament/TournamentLeaderboardController.h"
#include "pvp/tournament/TournamentLeaderboardViews.h"
#include "pvp/tournament/TournamentLobbyMenus.h"
#include "pvp/tournament/TournamentMatchesCreator.h"
#include "pvp/tournament/TournamentRejoin.h"
#include "pvp/tournament/TournamentResultsController.h"
#include "pvp/tournament/TournamentRoundDriver.h"
#include "pvp/tournament/TournamentStoreResults.h"
#include "pvp/tournament/TournamentTimeController.h"
#include "pvp/tournament/host/TournamentMasterWindows.h"
#include "pvp/tournament/web/AWSTournamentLeaderboardController.h"
#include "pvp/tournament/web/GlobalTimeController.h"
#include "pvp/tournament/web/Http.h"
#include "pvp/tournament/web/RejoinDBController.h"

#include "ui/pointers/UILasersController.h"
#include "ui/settings/SettingsWindowController.h"
#include "ui/windows/DefaultWindowEnabler.h"
#include "ui/windows/WindowsTransitionController.h"

namespace Halvesk {
namespace {

// The lasers controller is added before the rig, because the rig asks for one pointer per hand
// through the callback, and each pointer goes into the controller's list. The callback captures
// local variables by reference, so it must not be kept after this function returns.
void AddHallPlayer(Scene& scene) {
    SceneObject& player = scene.Add("Hall player");
    auto& lasers = player.Add<UILasersController>();
    AddMenuRig(player, [&](SceneObject& hand, HandSide side) -> SteamVR_LaserPointer& {
        // emplace_back returns the new list entry, and the star turns it into the pointer itself,
        // so a single expression both lists the laser and hands it to the rig.
        return *lasers.lasers.emplace_back(AddMenuLaserPointer(hand, side, player));
    });
}

// Makes the controller through which the hall's windows replace each other, with the opener of the
// first window on the same object. Its list gets no entries here: AddLobbyMenu and AddQuitWindow
// list their own windows, and BuildTournamentMenu adds the settings.
WindowsTransitionController& AddHallMenu(SceneObject& windows) {
    auto& menu = windows.AddChild("Transitions").Add<WindowsTransitionController>();
    auto& opener = menu.Object().Add<DefaultWindowEnabler>();
    opener.windowsTransitionController = menu;
    return menu;
}

/// Where the tournament stands and how this player fares, with the ways to the settings and out.
TournamentLobbyMenuController& AddLobbyMenu(SceneObject& windows, WindowsTransitionController& menu) {
    Area window = AddWindow(windows, "Tournament", {1100, 640}, &CoreTexts::lbTournament);
    auto& controller = window.Object().Add<TournamentLobbyMenuController>();
    // The button row is cut off before the text rows are laid out, so that those divide only what
    // remains of the window.
    const std::vector<Area> buttons = CutButtonRow(window, 2);
    AddButton(buttons[0], "Settings", &CoreTexts::btSettings)
        .OnPress(controller, &TournamentLobbyMenuController::OnSettings);
    AddButton(buttons[1], "Quit", &CoreTexts::btQuit, ButtonLook::Danger)
        .OnPress(controller, &TournamentLobbyMenuController::OnQuit);
    const std::vector<Area> rows = window.Inset(40, 10).Rows(3, 20);
    // The three labels are made without a text and handed to the controller, which owns what they
    // say. A new label needs both a row in the split above and a field in the controller.
    controller.playersCountText = AddLabel(rows[0], {}, {.color = Kit::FadedInk});
    controller.timeToEndEnrollmentText = AddLabel(rows[1], {}, {.size = Kit::LargeText, .typeface = Typeface::Title});
    controller.stateInfoText = AddLabel(rows[2]);
    // The window type is the key by which the transitions find this window, so each type should be
    // listed for one window only.
    ListWindow(menu, WindowType::Menu, window);
    return controller;
}

// Asks the player to confirm before leaving the tournament. It has a controller of its own, apart
// from the lobby menu's, and is listed under ConfirmationQuit so that the transitions can show it
// in place of the menu.
void AddQuitWindow(SceneObject& windows, WindowsTransitionController& menu) {
    Area window = AddWindow<AskForConfirmationLocalizer>(windows, "Quit", {900, 460}, &CoreTexts::btQuit);
    auto& controller = window.Object().Add<TournamentQuitController>();
    const std::vector<Area> buttons = CutButtonRow(window, 2);
    AddButton(buttons[0], "No", &CoreTexts::lbNo).OnPress(controller, &TournamentQuitController::OnNo);
    AddButton(buttons[1], "Yes", &CoreTexts::lbYes, ButtonLook::Danger)
        .OnPress(controller, &TournamentQuitController::OnYes);
    // Placed after the buttons have been cut off, so the question fills the rest of the window.
    AddLabel(window, &CoreTexts::ConfirmationQuitTournament);
    ListWindow(menu, WindowType::ConfirmationQuit, window);
}

// How many rows the standings board lays out, and so the size of one page.
constexpr int standingsRows = 8;

/// The standings as the host last sent them, a page at a time, to the player's left.
TournamentLeaderboardGUIController& AddStandings(Scene& scene) {
    // The yaw follows from the position: the board lies 5.6 to the left and 2.2 ahead, and
    // atan(5.6 / 2.2) is about 68 degrees. It thus faces straight away from the middle of the
    // hall, which is how a board must stand to be read from there. Move one and the other has to
    // be worked out again.
    SceneObject& place = scene.Add("Standings", {-5.6f, Kit::ReadingHeight, 2.2f}, Euler(0, -68, 0));
    Area board = AddBoard(place, "Board", {1300, 900}, &CoreTexts::lbTournamentLeaderboard);
    auto& standings = board.Object().Add<TournamentLeaderboardGUIController>();
    // The strip for the page buttons comes off the bottom first; the rows added at the end then
    // cannot run into it.
    Area pages = board.CutBottom(Kit::ButtonHeight);
    const std::vector<Area> buttons = pages.Inset(300, 0).Columns(2, 40);
    AddIconButton(buttons[0], "Previous", Icons::ArrowLeft())
        .OnPress(standings, &TournamentLeaderboardGUIController::ReactOnPressPreviousButton);
    AddIconButton(buttons[1], "Next", Icons::ArrowRight())
        .OnPress(standings, &TournamentLeaderboardGUIController::ReactOnPressNextButton);
    // The controller turns pages by refilling these same rows, so they are built once, after the
    // buttons have taken their share of the board.
    standings.playerSpotList = AddStandingsRows(board.Inset(30, 10), StandingsBoard::Hall, standingsRows, 4);
    return standings;
}

/// The store's board of the results of every tournament played, to the player's right, across from the standings.
TournamentStoreResults& AddStoreResults(Scene& scene) {
    // Mirrors the standings: the same distance and height, with x and yaw of opposite sign. Change
    // both places together to keep the hall symmetrical.
    SceneObject& place = scene.Add("TournamentResults", {5.6f, Kit::ReadingHeight, 2.2f}, Euler(0, 68, 0));
    Area board = AddBoard(place, "Board", {2000, 900}, &ExtraText("lbBestTournamentResults"));
    const TournamentResultsTables tables = AddTournamentResultsTables(board.Inset(30, 10));
    // This sits on the place and not on the board, unlike the standings' controller. Its registry
    // is still unset on return; BuildTournamentMenu assigns it once the rules exist.
    auto& results = place.Add<TournamentStoreResults>();
    results.board = tables.view;
    results.calls = tables.calls;
    return results;
}

} // namespace

// Gives the rules a root container of their own, for a scene that has no container to put them in.
TournamentRules AddTournamentRules(Scene& scene) {
    return AddTournamentRules(scene.Add("Tournament"));
}

// Works in two passes, first adding every component and then linking them. One pass would not do,
// because the links run in circles: the registry points to the progress, the progress to the
// results, and the results back to the registry.
TournamentRules AddTournamentRules(SceneObject& container) {
    SceneObject& web = container.AddChild("Web");
    auto& http = web.Add<Http>();
    web.Add<GlobalTimeController>();
    // The leaderboard client and the rejoin database share one Http component, which is therefore
    // added before them.
    web.Add<AWSTournamentLeaderboardController>().http = http;
    auto& rejoinDatabase = web.Add<RejoinDBController>();
    rejoinDatabase.http = http;

    // All rules sit on one object with one network view, while the web clients stay on a sibling
    // without a view.
    SceneObject& root = container.AddChild("TournamentRules");
    root.Add<NetworkView>();
    root.Add<TournamentTimeController>();
    // Initialisers in braces run in the order written, so this is also the order in which the
    // components are added. The designators must follow the order of the fields in
    // TournamentRules, or this does not compile.
    TournamentRules rules{
        .state = root.Add<TournamentGameStateController>(),
        .progress = root.Add<TournamentProgressController>(),
        .registry = root.Add<TournamentLeaderboardController>(),
        .divider = root.Add<TournamentGroupDivider>(),
        .matches = root.Add<TournamentMatchesCreator>(),
        .results = root.Add<TournamentResultsController>(),
        .rejoin = root.Add<TournamentRejoin>(),
        .timeSynchronizer = root.Add<TournamentTimeSynchronizer>(),
        .roundDriver = root.Add<TournamentRoundDriver>(),
    };
    // From here on only references are set. A component added to the rules needs its links here,
    // in both directions where two of them use each other, as the registry and the rejoin do.
    rules.state->groupDivider = rules.divider;
    rules.state->matchesCreator = rules.matches;
    rules.progress->resultsController = rules.results;
    rules.progress->groupDivider = rules.divider;
    rules.registry->progressController = rules.progress;
    rules.registry->tournamentRejoin = rules.rejoin;
    rules.divider->tournamentLeaderboardController = rules.registry;
    // The rejoin database is not part of TournamentRules, so callers cannot reach it through the
    // result and this link has to be made here.
    rules.divider->rejoinDBController = rejoinDatabase;
    rules.matches->tournamentProgressController = rules.progress;
    rules.results->leaderboardController = rules.registry;
    rules.results->progressController = rules.progress;
    rules.results->groupDivider = rules.divider;
    rules.rejoin->tournamentLeaderboardController = rules.registry;
    rules.rejoin->tournamentMatchesCreator = rules.matches;
    rules.rejoin->tournamentResultsController = rules.results;
    // The driver is linked to five of the rules, but not to the matches, the rejoin or the time
    // synchronizer.
    rules.roundDriver->stateController = rules.state;
    rules.roundDriver->progressController = rules.progress;
    rules.roundDriver->leaderboardController = rules.registry;
    rules.roundDriver->groupDivider = rules.divider;
    rules.roundDriver->resultsController = rules.results;
    return rules;
}

void BuildTournamentMenu(Scene& scene) {
    AddSceneServices(scene);
    // Built hidden: the switcher shows the host its windows, and a player his hall and the rules at once.
    auto& contents = scene.Add("HostOrPlayer").Add<TournamentHostPlayerMenuSwitcher>();
    SceneObject& master = scene.Add("Host", {0, Kit::ReadingHeight, Kit::ReadingDistance});
    SceneObject& player = scene.Add("Player");
    SceneObject& controllers = scene.Add("Controllers");
    // The parts are turned off while still empty, so whatever is added beneath them later joins a
    // part that is already hidden.
    for (SceneObject* part : {&master, &player, &controllers}) {
        part->SetActive(false);
    }
    contents.masterSceneContents = master;
    contents.playerSceneContents = player;
    contents.controllersContainer = controllers;
    // What the host's contents are for: the environment of the tournament service that this build talks to.
    master.Add<AWSEndpointTypeSetterForMaster>().awsEndpointType = GameInfo::awsEndpointType;

    // Added to the scene itself and not under the player's part, so switching between host and
    // player does not touch it.
    AddHallPlayer(scene);
    SceneObject& windows = player.AddChild("Windows", {0, Kit::ReadingHeight, Kit::ReadingDistance});
    WindowsTransitionController& menu = AddHallMenu(windows);
    TournamentLobbyMenuController& lobbyMenu = AddLobbyMenu(windows, menu);
    AddQuitWindow(windows, menu);
    SettingsWindowController& settings = AddSettingsWindow(windows, SettingsPlace::MultiplayerMatch);
    // The settings window comes from a shared builder, so it is entered in the transitions by
    // hand, by its object.
    menu.windowsTransition.push_back({WindowType::Settings, settings.Object()});

    TournamentLeaderboardGUIController& standings = AddStandings(scene);
    TournamentStoreResults& storeResults = AddStoreResults(scene);

    const TournamentRules rules = AddTournamentRules(controllers);
    // Here the rules meet the hall: the registry gets the board for the final standings, and the
    // store's results get the registry.
    rules.registry->finalLeaderboardGUI = standings;
    storeResults.registry = rules.registry;
    rules.matches->tournamentLobbyMenuController = lobbyMenu;
    // The matches creator receives the address of the map and no copy, so it sees later edits to
    // that map.
    rules.matches->deathmatchMap = &EditMap(MapNames::DeathMatchMap);
    controllers.AddChild("Kicker").Add<TournamentOnMasterChangeKickerController>();

    // Built in every build, with the flag telling whether it is the host's. That is why host.info
    // can be assigned below without a check.
    const TournamentHostWindows host = AddTournamentHostWindows(master, controllers, BuildSettings().IsTournamentHost);
    if (!BuildSettings().IsReleaseBuild) {
        AddTournamentDebugTimers(scene);
    }
    rules.registry->tournamentInfoWindowController = host.info;
    rules.divider->tournamentInfoWindowController = host.info;
}

void BuildTournamentBotScene(Scene& scene) {
    AddHallPlayer(scene);
    scene.Add("Bot").Add<TournamentTestingBotController>().namePrefix = BuildSettings().BotNamePrefix;
}

void BuildTournamentWebTestersScene(Scene& scene) {
    AddHallPlayer(scene);
    SceneObject& web = scene.Add("Web");
    // The right side of an assignment is evaluated first, so Http is already on the object when
    // the client is added.
    web.Add<AWSTournamentLeaderboardController>().http = web.Add<Http>();
    scene.Add("Records").Add<REVozaLeaderboardTester>();

    SceneObject& place = scene.Add("Testers", {0, Kit::ReadingHeight, Kit::ReadingDistance});
    Area board = AddBoard(place, "Board", {1000, 360}, &ExtraText("lbWebTesters"));
    auto& tester = board.Object().Add<AWSTournmentLeaderboardsTester>();
    const std::vector<Area> buttons = board.Inset(40, 60).Columns(2, 40);
    // Both buttons have a fixed width of 420 and are centred in their columns, so a change to the
    // board's 1000 or to the insets must leave each column at least that wide.
    AddButton(buttons[0].Centered({420, Kit::ButtonHeight}), "TestSaving", &ExtraText("btTestSaving"))
        .OnPress(tester, &AWSTournmentLeaderboardsTester::TestSaving);
    AddButton(buttons[1].Centered({420, Kit::ButtonHeight}), "TestGetting", &ExtraText("btTestGetting"))
        .OnPress(tester, &AWSTournmentLeaderboardsTester::TestGetting);
}

} // namespace Halvesk
