/*
 * Builds the tournament side of the main menu, or nothing at all unless the build settings ask for
 * tournaments. The web components are made first, since the entry board keeps references to two of
 * them. The entry board stacks its enrolment, disclaimer, rejoin and joining screens as groups on
 * one board, with the enrolment group active at first, and the controllers pass the player on by
 * activating one group and deactivating another. Two more sets of boards show the results of past
 * tournaments. Nothing here runs a tournament: the functions create objects and fill in the fields
 * through which the controllers find each other.
 */
#include "content/scenes/menu/TournamentEntry.h"

#include "content/Builds.h"
#include "content/scenes/menu/MainMenuPieces.h"
#include "content/windows/Icons.h"
#include "content/windows/TournamentStandings.h"
#include "content/windows/WindowKit.h"
#include "content/windows/lobby/LobbyWindows.h"
#include "lobby/arcade/RandomPlayerName.h"
#include "platform/scene/Scene.h"
#include "pvp/tournament/TournamentLeaderboardViews.h"
#include "pvp/tournament/TournamentLobbyMenus.h"
#include "pvp/tournament/TournamentTimeController.h"
#include "pvp/tournament/entry/BeforeEnrollmentTournamentController.h"
#include "pvp/tournament/entry/TournamentEntryWindows.h"
#include "pvp/tournament/web/AWSTournamentLeaderboardController.h"
#include "pvp/tournament/web/GlobalTimeController.h"
#include "pvp/tournament/web/Http.h"
#include "pvp/tournament/web/RejoinDBController.h"
#include "pvp/tournament/web/TournamentHostingDatesGatherer.h"
#include "ui/links/Addresses.h"
#include "ui/menu/DisconnectionWindowController.h"
#include "ui/menu/TournamentSwitches.h"

namespace Halvesk {
namespace {

/// The tournament's boards stand to either side of the main window, turned towards the player, clear of the ways
/// to the shop and the spellbook.
constexpr Vector3 EntryPlace{-5.8f, Kit::ReadingHeight, 2.4f};
// The yaw of three boards is derived from this place or from EntryPlace as atan2(x, z), so a board
// that is moved here also turns. For 5.8 and 2.4 that gives about 67.5 degrees, and for the entry
// board's -5.8 about -67.5.
constexpr Vector3 BoardPlace{5.8f, Kit::ReadingHeight, 2.4f};
constexpr Vector2 BoardSize{1000, 860};

// Refers to components of one scene object and owns none of them, so it may be passed around
// freely while that object lives.
struct TournamentWeb {
    Http& http;
    TournamentHostingDatesGatherer& dates;
    RejoinDBController& rejoin;
};

// Http is added before the three components that send requests through it, because each is handed
// a reference to that one instance. The two time controllers need no wiring here.
TournamentWeb AddTournamentWeb(Scene& scene) {
    SceneObject& web = scene.Add("Tournament web");
    auto& http = web.Add<Http>();
    web.Add<GlobalTimeController>();
    web.Add<TournamentTimeController>();
    web.Add<AWSTournamentLeaderboardController>().http = http;
    auto& dates = web.Add<TournamentHostingDatesGatherer>();
    dates.http = http;
    auto& rejoin = web.Add<RejoinDBController>();
    rejoin.http = http;
    return {http, dates, rejoin};
}

// Returns the area it was given, so a group can be created and switched off within one expression.
// Labels and buttons may still be laid out in it while it is inactive.
Area Hidden(const Area& area) {
    area.Object().SetActive(false);
    return area;
}

/// When, and the way in while enrolment is open.
void AddEnrollment(Area enrollment, BeforeEnrollmentTournamentController& controller, OnJoinCanvasDisabler& canvas) {
    // The area came in by value, so cutting the button row off it leaves the caller's area as it
    // was.
    const Area buttons = CutButtonRow(enrollment, 1)[0];
    const std::vector<Area> rows = enrollment.Inset(40, 60).Rows(3, 10);
    AddIcon(rows[0], Icons::Medal(), Palette::Gold);
    // Both labels start without a caption, and the controller receives them to write the state and
    // the time into.
    controller.tournamentStateComponent = AddLabel(rows[1], {}, {.color = Kit::FadedInk});
    controller.tournamentTime = AddLabel(rows[2], {}, {.size = 64, .typeface = Typeface::Title});
    const Button join = AddButton(buttons, "Join", &CoreTexts::btJoin, ButtonLook::Primary);
    controller.joinButton = join.object;
    // The join button is held twice: by the controller and by the canvas disabler, which the
    // disclaimer also gets later. It starts hidden, so pressing it is impossible until something
    // activates it.
    canvas.miniCanvasObjectToDisable = join.object;
    join.object.SetActive(false);
    // The two windows are looked up when the button is pressed, not now. AddEntryBoard assigns
    // both after this function returns, so copying them into the lambda here would capture unset
    // references. The controller is captured by reference and sits on the board that also carries
    // the button.
    join.OnPress(controller, [&controller] {
        controller.enrollmentWindow->SetActive(false);
        controller.disclaimerWindow->SetActive(true);
    });
}

/// What the player agrees to, and the way to read it in full.
DisclaimerWindowController& AddDisclaimer(Area disclaimer) {
    auto& controller = disclaimer.Object().Add<DisclaimerWindowController>();
    // Set before the rest of the layout, because both the privacy button and the wording of the
    // text below depend on whether this address is empty.
    controller.urlToPrivacyPolicy = Addresses::Get().tournamentPrivacyPage;
    const std::vector<Area> buttons = CutButtonRow(disclaimer, 2);
    AddButton(buttons[0], "Back", &CoreTexts::btBack)
        .OnPress(controller, &DisclaimerWindowController::OnBackButtonClick);
    AddButton(buttons[1], "Continue", &CoreTexts::btContinue, ButtonLook::Primary)
        .OnPress(controller, &DisclaimerWindowController::OnContinueButtonClick);

    // Pieces cut from the bottom stack upwards: the error line lowest, then the agreement toggle,
    // then the privacy button if there is one. The text takes what remains, so it gains the
    // button's room when there is no address.
    Area room = disclaimer.Inset(40, 0);
    AddHeading(room.CutTop(Kit::RowHeight), &CoreTexts::lbDisclaimer);
    // The message is already in place and merely hidden, so showing it takes no more than
    // activating its object.
    controller.errorText = AddLabel(room.CutBottom(Kit::RowHeight), &CoreTexts::txtMustAgree, {.color = Kit::RedInk});
    controller.errorText->Object().SetActive(false);
    const ToggleButton agreement = AddToggle(room.CutBottom(Kit::RowHeight + 10), "Agreement", &CoreTexts::txtAgreement)
                                       .OnPress(controller, &DisclaimerWindowController::ToggleAgreement);
    // The controller needs the toggle itself as well as its press handler, so it is stored once
    // the toggle exists.
    controller.toggle = agreement.toggle;
    if (!controller.urlToPrivacyPolicy.empty()) {
        AddButton(room.CutBottom(Kit::ButtonHeight).Narrowed(420), "Privacy", &CoreTexts::btOpenPrivacy)
            .OnPress(controller, &DisclaimerWindowController::OnLinkClick);
    }
    // "Here" is the button below, which a self-hoster's address brings.
    const Caption text = [hasLink = !controller.urlToPrivacyPolicy.empty()] {
        // The texts are read each time the caption is evaluated, whereas hasLink was fixed when
        // the board was built. With an address the word is wrapped in a colour tag that makes it
        // opaque blue; without one it stays plain, as there is no button for it to point to. The
        // full stop is added after the word in both cases.
        const std::string& here = CoreTexts::txtDisclaimerHere;
        return CoreTexts::txtDisclaimer + (hasLink ? "<color=#0000ffff>" + here + "</color>" : here) + ".";
    };
    AddLabel(room.Inset(0, 20), text, {.size = Kit::BodyText, .align = TextAlign::Left});
    return controller;
}

/// For a player who may still go back into his running tournament.
void AddRejoin(Area rejoin, DisclaimerWindowController& disclaimer) {
    // The button calls the disclaimer's controller, which sits on another group of the same board.
    // The two groups are therefore tied together, and the disclaimer has to be built first.
    const Area button = CutButtonRow(rejoin, 1)[0];
    const std::vector<Area> rows = rejoin.Inset(50, 40).Rows(2, 10);
    AddLabel(rows[0], &CoreTexts::lbTournamentOngoing, {.size = Kit::LargeText, .typeface = Typeface::Title});
    AddLabel(rows[1], &ExtraText("lbYouMayRejoin"));
    AddButton(button, "Rejoin", &ExtraText("btRejoin"), ButtonLook::Primary)
        .OnPress(disclaimer, &DisclaimerWindowController::OnRejoinClick);
}

// Order matters here: each group must exist before its object can be stored in a controller, and
// the disclaimer before the rejoin group that calls it. The main controller and the disclaimer's
// controller refer to each other, so those links are set once both are there.
BeforeEnrollmentTournamentController& AddEntryBoard(const MainMenuAnchors& menu, const TournamentWeb& web) {
    SceneObject& place = menu.main.whileVisited.AddChild("Tournament", EntryPlace,
                                                         Euler(0, Degrees(std::atan2(EntryPlace.x, EntryPlace.z)), 0));
    Area board = AddBoard<TournamentCanvasLocalizer>(place, "Board", BoardSize, &CoreTexts::lbTournament);
    auto& controller = board.Object().Add<BeforeEnrollmentTournamentController>();
    controller.tournamentPhotonID = BuildSettings().TournamentPhotonID;
    controller.tournamentMap = MapsCatalogue().GetMapObjectBasedOnGivenMapName(MapNames::TournamentMenu);
    controller.tournamentDatesGatherer = web.dates;
    controller.rejoinDB = web.rejoin;
    controller.randomPlayerName = board.Object().Add<RandomPlayerName>();

    // The one group that is not hidden, so it is what the board starts with.
    const Area enrollment = board.Group("Enrollment");
    auto& canvas = board.Object().Add<OnJoinCanvasDisabler>();
    AddEnrollment(enrollment, controller, canvas);
    controller.enrollmentWindow = enrollment.Object();

    DisclaimerWindowController& disclaimer = AddDisclaimer(Hidden(board.Group("Disclaimer")));
    // Lets the disclaimer reach the join button's disabler, go back to the enrolment window and
    // call the main controller.
    disclaimer.tournamentOnJoinCanvasDisabler = canvas;
    disclaimer.enrollmentWindow = enrollment.Object();
    disclaimer.enrollmentTournamentController = controller;
    controller.disclaimerWindow = disclaimer.Object();

    const Area rejoin = Hidden(board.Group("Rejoin"));
    AddRejoin(rejoin, disclaimer);
    controller.rejoinWindow = rejoin.Object();

    // Until the time zone has chosen a region.
    auto& region = board.Object().Add<SmallTournamentCanvasController>();
    // The label belongs to the board itself and not to the enrolment group, so it can be seen
    // while that group is switched off.
    region.connectingText = AddLabel(board, &CoreTexts::lbConnecting);
    region.tournamentInfo = enrollment.Object();
    region.beforeEnrollmentTournamentController = controller;

    // In front of all the rest while the player is on his way in.
    const Area joining = Hidden(board.Group("Joining"));
    // There are two levels: the main controller switches the whole group, which starts inactive,
    // while the screen's own controller holds the overlay inside it. The overlay is left active,
    // so activating the group is enough to bring it up.
    auto& screen = joining.Object().Add<PlayerTournamentJoiningScreenController>();
    const Area overlay = joining.Group("Overlay");
    AddPlate(overlay, Palette::Parchment, 0);
    AddLabel(overlay.Inset(40, 0), &CoreTexts::lbConnecting, {.size = Kit::LargeText, .typeface = Typeface::Title});
    screen.overlay = overlay.Object();
    controller.joiningScreen = joining.Object();
    return controller;
}

/// The finalists of the region's last tournament, as the service tells them.
void AddBestArchers(const MainMenuAnchors& menu) {
    SceneObject& place = menu.main.whileVisited.AddChild("Best archers", BoardPlace,
                                                         Euler(0, Degrees(std::atan2(BoardPlace.x, BoardPlace.z)), 0));
    Area board = AddBoard<TournamentCanvasLocalizer>(place, "Board", BoardSize, &CoreTexts::lbBestArchers);
    auto& controller = board.Object().Add<LastTournamentLeaderboardController>();
    Area room = board.Inset(30, 20);
    AddHeading(room.CutTop(Kit::RowHeight), &CoreTexts::lbLastTournament);

    // The list and the loading, empty and error labels are separate groups of the same room. None
    // is hidden here; the controller receives all four and decides which to show.
    const Area list = room.Group("Finalists");
    controller.playerSpotList = AddStandingsRows(list, StandingsBoard::MainMenu, 5, 10);
    controller.bestArchersParent = list.Object();
    controller.loadingIndicator = AddLabel(room.Group("Loading"), &CoreTexts::lbLoadingLeaderboard).Object();
    controller.noLeaderboardIndicator = AddLabel(room.Group("Empty"), &CoreTexts::txtNoResultsYet).Object();
    // It has no caption of its own, since the text depends on what went wrong.
    controller.errorIndicatorText = AddLabel(room.Group("Error"), {}, {.color = Kit::RedInk});
}

/// The ten best of a tournament, and the rivals around a player who is not among them, beyond the best archers. No
/// answer of the service fills them yet, so both stay closed.
void AddTopTenAndRivals(const MainMenuAnchors& menu) {
    // Stands 3 further along z than the best archers, at 5.4, but takes its yaw from BoardPlace,
    // so the two boards are parallel.
    SceneObject& place = menu.main.whileVisited.AddChild("Top players", BoardPlace + Vector3{0, 0, 3},
                                                         Euler(0, Degrees(std::atan2(BoardPlace.x, BoardPlace.z)), 0));
    auto& view = place.Add<AWSTournamentLeaderboardView>();
    view.Top10LeaderboardPosition = place.AddChild("Alone");
    Area top = AddBoard<TournamentCanvasLocalizer>(place, "Top ten", {1000, 980}, &CoreTexts::lbTopPlayers);
    AddHeading(top.CutTop(Kit::RowHeight), &CoreTexts::lbLastTournament);
    view.top10Entries = AddStandingsRows(top.Inset(30, 10), StandingsBoard::MainMenu, 10, 6);
    view.top10Object = top.Object();
    // The rivals' board has a holder of its own, 5.2 below the top ten. The view keeps the holder,
    // so hiding it hides the board with it.
    SceneObject& beside = place.AddChild("Rivals", {0, -5.2f, 0});
    Area rivals = AddBoard<TournamentCanvasLocalizer>(beside, "Board", {1000, 560}, &CoreTexts::lbYourRivals);
    view.rivalsEntries = AddStandingsRows(rivals.Inset(30, 10), StandingsBoard::MainMenu, 5, 6);
    view.rivalsObject = beside;
    // The two boards are switched off but not the place above them, so the view component stays on
    // an active object.
    top.Object().SetActive(false);
    beside.SetActive(false);
}

} // namespace

// Without a tournament build it returns before touching the scene, so callers need not check for
// themselves.
void AddTournamentEntry(const MainMenuAnchors& menu) {
    if (!BuildSettings().IsTournamentBuild) {
        return;
    }
    const TournamentWeb web = AddTournamentWeb(menu.scene);
    AddEntryBoard(menu, web);
    AddBestArchers(menu);
    AddTopTenAndRivals(menu);
    // The lookup may find no such window, and then the disabler is left out. Where it is found,
    // the disabler goes on the same object as the window's controller, which it needs to refer to.
    if (const Ref<SceneObject> window = ListedWindow(menu, WindowType::Disconnected)) {
        window->Add<TournamentDisconnectionWindowDisabler>().disconnectionWindowController =
            window->Get<DisconnectionWindowController>();
    }
}

} // namespace Halvesk
