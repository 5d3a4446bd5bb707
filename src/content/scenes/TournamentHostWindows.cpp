/*
 * Builds the host's windows as one set governed by a single switcher, along with the settings
 * board, the web helpers and a separate clock board for testers. AddMasterWindow tags a window
 * with its type and registers it with the switcher, and buttons move between windows by asking the
 * switcher for a type. The error windows are made before the windows that report through them,
 * because their text labels are passed on as references. When the set is complete, the switcher
 * opens the window for connecting. With isAutomatic, one more controller receives the connecting,
 * hosting, dates and shutdown controllers so that it can work them without a person.
 */
#include "content/scenes/TournamentHostWindows.h"

#include "content/windows/KeyboardKit.h"
#include "content/windows/WindowKit.h"
#include "devtools/debug/SmallDebugTools.h"
#include "devtools/tournament/TournamentDebugTimers.h"
#include "platform/scene/Scene.h"
#include "pvp/tournament/TournamentHostingController.h"
#include "pvp/tournament/TournamentLobbyMenus.h"
#include "pvp/tournament/TournamentTimetable.h"
#include "pvp/tournament/host/TournamentHostingAutoInputController.h"
#include "pvp/tournament/host/TournamentMasterWindows.h"
#include "pvp/tournament/web/Http.h"
#include "pvp/tournament/web/TournamentHostingDatesGatherer.h"

namespace Halvesk {
namespace {

using MasterType = TournamentMasterWindow::Type;

const Vector2 windowSize{1300, 820};

// Makes a window, tags it with its type and appends it to the switcher's list. A window made
// without this has no type to be opened by. The newest window is the last in the list, which
// AddTournamentHostWindows relies on for the room error.
Area AddMasterWindow(SceneObject& parent, TournamentMasterWindowsSwitcher& switcher, MasterType type,
                     const Caption& title) {
    Area window = AddWindow(parent, std::string(EnumName(type)), windowSize, title);
    window.Object().Add<TournamentMasterWindow>().type = type;
    switcher.windows.emplace_back(window.Object().Get<TournamentMasterWindow>());
    return window;
}

/// Tells of a dropped connection while the window is open.
void WatchConnection(const Area& window, TournamentMasterWindowsSwitcher& switcher, Text& message) {
    // The watcher sits on the window's own object, so each watched window has its own, while the
    // message they write to is the one label passed in.
    auto& watcher = window.Object().Add<TournamentMasterDisconnectionErrorWindowController>();
    watcher.windowsSwitcher = switcher;
    watcher.disconnectionErrorMessageText = message;
}

// Two groups share the same inset area: the region choice, visible at first, and the connecting
// notice, hidden at first. The controller is given both objects, so neither may be dropped or
// merged without changing it.
TournamentMasterConnectingWindowController&
AddConnectingWindow(SceneObject& parent, TournamentMasterWindowsSwitcher& switcher, Text& couldNotConnectText) {
    Area window =
        AddMasterWindow(parent, switcher, MasterType::BeforeConnectedToPhoton, &ExtraText("lbHostingTheTournament"));
    auto& connecting = window.Object().Add<TournamentMasterConnectingWindowController>();
    auto& regions = window.Object().Add<TournamentRegionDropdownController>();
    regions.tournamentMasterConnectingWindowController = connecting;
    connecting.windowsSwitcher = switcher;
    connecting.connectingToPhotonErrorText = couldNotConnectText;

    const Area choice = window.Inset(60, 30).Group("Regions");
    // A copy to cut rows from. The cuts shrink `room`, while `choice` keeps the whole area and
    // still names the group that is handed to the controller below.
    Area room = choice;
    AddHeading(room.CutTop(Kit::RowHeight), &CoreTexts::lbRegion);
    connecting.regionText =
        AddLabel(room.CutTop(Kit::RowHeight), {}, {.size = Kit::LargeText, .typeface = Typeface::Title});
    const std::vector<Area> buttons = room.CutTop(Kit::ButtonHeight).Columns(3, 30);
    // The drop-down's choices, by their place among the region codes.
    const std::pair<const Caption, CloudRegionCode> choices[] = {{&CoreTexts::lbEurope, CloudRegionCode::eu},
                                                                 {&ExtraText("lbAmerica"), CloudRegionCode::us},
                                                                 {&CoreTexts::lbAsia, CloudRegionCode::asia}};
    for (std::size_t i = 0; i < std::size(choices); ++i) {
        // This is the numeric value of the region code, not the index of the button, so reordering
        // the table moves the buttons without changing what they select. It is captured by value
        // because it ends with each pass of the loop.
        const int place = static_cast<int>(choices[i].second);
        AddButton(buttons[i], std::string(EnumName(choices[i].second)), choices[i].first)
            .OnPress(regions, [&regions, place] { regions.OnRegionSelected(place); });
    }
    AddButton(room.CutBottom(Kit::ButtonHeight).Narrowed(420), "Connect", &CoreTexts::btConnect, ButtonLook::Primary)
        .OnPress(connecting, &TournamentMasterConnectingWindowController::OnConnectButtonClicked);
    connecting.selectRegionUIElements = choice.Object();

    const Area waiting = window.Inset(60, 30).Group("Connecting");
    AddLabel(waiting, &CoreTexts::lbConnectingToSever, {.size = Kit::LargeText});
    waiting.Object().SetActive(false);
    connecting.connectingUIelements = waiting.Object();
    return connecting;
}

/// A window that tells of an error, with its way back.
template <class Back>
Text& AddErrorWindow(SceneObject& parent, TournamentMasterWindowsSwitcher& switcher, MasterType type,
                     const Caption& title, Back back) {
    // The button is cut from the bottom first, and the message takes what remains. The message
    // starts empty; the caller gets the label and passes it to whichever controller reports the
    // error.
    Area window = AddMasterWindow(parent, switcher, type, title);
    AddButton(window.CutBottom(Kit::ButtonHeight).Narrowed(360), "Back", &CoreTexts::btBack).OnPress(switcher, back);
    return AddLabel(window.Inset(60, 40), {}, {.color = Kit::RedInk});
}

// Makes one row for a player or a group. The plate is there from the start but fully transparent,
// so colouring the line later needs no new object. The width comes from the caller, as the line is
// not part of the list's layout.
Ref<TournamentPlayerInfoPanel> AddListLine(SceneObject& parent, float width) {
    Area line(parent.AddChild("Line"), {width, Kit::RowHeight});
    auto& panel = line.Object().Add<TournamentPlayerInfoPanel>();
    // Green or red once the round's results are in.
    panel.image = AddPlate(line.Inset(4, 3), Color::Hex(0xFFFFFF, 0.0f));
    panel.playerNameText = AddLabel(line.Inset(20, 6), {}, {.size = Kit::SmallText, .align = TextAlign::Left});
    return panel;
}

// Builds a heading, a backing plate and a scroll list, then leaves the making of lines to the
// controller through a factory function. The controller goes on the object of the given area, so
// two lists need areas with objects of their own.
TournamentPlayersScrollViewController& AddPlayerList(const Area& area, const Caption& heading) {
    Area room = area;
    AddHeading(room.CutTop(Kit::RowHeight), heading);
    AddPlate(room);
    // Room for 24 lines, measured with the same row height that the controller receives as its
    // line height. Change the two together, or the lines no longer fit the content as planned.
    const Area content = AddScrollList(room, 24 * Kit::RowHeight);
    auto& list = room.Object().Add<TournamentPlayersScrollViewController>();
    // From the top edge of the content, where the view begins.
    SceneObject& lines = content.Object().AddChild("Lines");
    list.contentTransform = lines;
    list.lineHeight = Kit::RowHeight;
    // The width is worked out now and captured by value, because `room` is gone by the time the
    // controller calls this to make a line. Each line is 20 narrower than the list.
    list.playerInfoPanelPrefab = [width = room.Size().x - 20](SceneObject& parent) {
        return AddListLine(parent, width);
    };
    return list;
}

TournamentInfoWindowController& AddInfoWindow(SceneObject& parent, TournamentMasterWindowsSwitcher& switcher) {
    Area window = AddMasterWindow(parent, switcher, MasterType::AfterHosting, &CoreTexts::lbTournament);
    auto& info = window.Object().Add<TournamentInfoWindowController>();
    AddButton(window.CutBottom(Kit::ButtonHeight).Narrowed(420), "CloseServer", &ExtraText("btCloseServer"),
              ButtonLook::Danger)
        .OnPress(info, &TournamentInfoWindowController::OnCloseServerClick);
    // One row split in two: the caption fills the left half and is aligned right, so it ends
    // beside the number, which takes what is left of the row after the cut.
    Area count = window.CutTop(Kit::RowHeight);
    AddLabel(count.CutLeft(count.Size().x / 2), &CoreTexts::lbPlayers, {.align = TextAlign::Right});
    info.playerCountText = AddLabel(count, {}, {.size = Kit::LargeText, .typeface = Typeface::Title});
    const std::vector<Area> lists = window.Inset(30, 0).Columns(2, 30);
    // Each list gets a named group, which gives its controller a separate object.
    info.playersScrollView = AddPlayerList(lists[0].Group("Players"), &ExtraText("lbPlayersInTheHall"));
    info.playersInDividerGroupsScrollView = AddPlayerList(lists[1].Group("Groups"), &ExtraText("lbGroupsOfTheRound"));
    // Called last, once the count label and both lists are wired, so that the window starts from a
    // hall of zero players.
    info.SetNumberOfPlayersInTournament(0);
    return info;
}

/// The date and the phases, each a field that the pad below writes once it is pressed.
void AddSettingsPanel(SceneObject& contents) {
    // Across from the standings.
    SceneObject& place = contents.AddChild("SettingsPanel", {5.6f, 0, -3.2f}, Euler(0, 68, 0));
    Area board = AddBoard(place, "Board", {1000, 1100}, &CoreTexts::lbSettings);
    auto& settings = board.Object().Add<TournamentMasterSettingsWindowController>();
    // The pad's strip is cut from the board before the fields are laid out, so the rows above
    // can't run into it.
    const Area padArea = board.CutBottom(380).Narrowed(420);
    Area fields = board.Inset(30, 0);
    AddHeading(fields.CutTop(Kit::RowHeight), &ExtraText("lbTournamentDate"));
    const Caption dateCaptions[] = {&ExtraText("lbYear"), &ExtraText("lbMonth"),  &ExtraText("lbDay"),
                                    &ExtraText("lbHour"), &ExtraText("lbMinute"), &ExtraText("lbSecond")};
    const Caption phaseCaptions[] = {&ExtraText("lbEnrollmentPhase"), &ExtraText("lbPreparationPhase"),
                                     &ExtraText("lbMatchPhase")};
    // These two grow in step: the same index means the same field in both. The order is year,
    // month, day, hour, minute, second, then enrollment, preparation and match.
    std::vector<Ref<Text>> texts;
    std::vector<Area> fieldAreas;
    // Cuts the next row from `fields`, so the order of the calls is the order on the board. A row
    // is two row heights tall; the caption takes 0.7 of one and the field gets the rest.
    const auto addRow = [&](std::span<const Caption> captions) {
        Area row = fields.CutTop(Kit::RowHeight * 2);
        const std::vector<Area> cells = row.Columns(static_cast<int>(captions.size()), 10);
        for (std::size_t i = 0; i < captions.size(); ++i) {
            Area cell = cells[i];
            AddLabel(cell.CutTop(Kit::RowHeight * 0.7f, 0), captions[i],
                     {.size = Kit::SmallText, .color = Kit::FadedInk});
            fieldAreas.push_back(cell);
            texts.emplace_back(AddTextField(cell));
        }
    };
    // The six date captions make two rows: the first three are year, month and day, the last three
    // hour, minute and second.
    addRow(std::span(dateCaptions).first(3));
    addRow(std::span(dateCaptions).last(3));
    AddHeading(fields.CutTop(Kit::RowHeight), &ExtraText("lbPhasesInMinutes"));
    addRow(phaseCaptions);
    // Pairs each text with its setting by position, so this order must match the order in which
    // addRow was called. The loop below runs over the texts: 3 + 3 + 3 gives nine, one for each
    // slot. A new caption needs a slot here too, or the loop would run past the end of the array.
    Ref<Text>* slots[] = {&settings.tournamentYearInputField,       &settings.tournamentMonthInputField,
                          &settings.tournamentDayInputField,        &settings.tournamentHourInputField,
                          &settings.tournamentMinuteInputField,     &settings.tournamentSecondInputField,
                          &settings.tournamentEnrollmentInputField, &settings.tournamentPreparationInputField,
                          &settings.tournamentMatchInputField};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        *slots[i] = texts[i];
    }

    Area padRoom = padArea;
    AddButton(padRoom.CutRight(140), "Set", &ExtraText("btSet"), ButtonLook::Primary)
        .OnPress(settings, &TournamentMasterSettingsWindowController::OnSetButtonClick);
    // The pad starts on the first text, the year, so it has a field to write to before any field
    // is pressed.
    VRKeyboardDemo& pad = AddDigitPad(padRoom, *texts.front(), 4);
    // Pressing a field gives the pad to it; its first key replaces what the field held.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // An invisible button over each field. The handler keeps its own reference to the text and
        // does nothing if that text no longer exists. The pad is given the new label before the
        // value, so that the value goes with the field just pressed.
        AddBlankButton(fieldAreas[i], "Field" + std::to_string(i)).OnPress(pad, [&pad, field = texts[i]] {
            if (field) {
                pad.inputFieldLabel = field;
                pad.SetInputFieldLabelValue(field->text);
                pad.isAutoGeneratedName = true;
            }
        });
    }
}

} // namespace

// The board is independent of the host's windows and takes no reference to them. Its labels start
// empty for the timers to fill.
void AddTournamentDebugTimers(Scene& scene) {
    SceneObject& place = scene.Add("DebugTimers", {0, 6.7f, 5.8f});
    Area board = AddBoard(place, "Board", {760, 480}, &ExtraText("lbTournamentClock"));
    auto& timers = board.Object().Add<TournamentDebugTimers>();
    // Who this player is to the room and to the tournaments, in the log, to match it with the host's lists.
    auto& ids = board.Object().Add<DebugIDController>();
    AddButton(board.CutBottom(Kit::ButtonHeight, 10).Narrowed(340), "DebugID", "Log my id")
        .OnPress(ids, &DebugIDController::DebugID);
    // One row for each of the five texts below, after the button has taken its strip at the
    // bottom. Another text needs another row.
    const std::vector<Area> rows = board.Inset(20, 10).Rows(5, 6);
    const LabelStyle style{.size = Kit::SmallText, .align = TextAlign::Left};
    timers.timeSincePlaymodeEntered = AddLabel(rows[0], {}, style);
    timers.timeControllerState = AddLabel(rows[1], {}, style);
    timers.timer = AddLabel(rows[2], {}, style);
    timers.milisecondTimer = AddLabel(rows[3], {}, style);
    timers.stateControllerState = AddLabel(rows[4], {}, style);
}

TournamentHostWindows AddTournamentHostWindows(SceneObject& contents, SceneObject& controllersContainer,
                                               bool isAutomatic) {
    auto& switcher = contents.Add<TournamentMasterWindowsSwitcher>();
    auto& hosting = contents.Add<TournamentHostingController>();
    hosting.windowsSwitcher = switcher;
    hosting.controllersContainer = controllersContainer;

    // Made before the connecting window, which needs this label to report a failed attempt. Its
    // way back leads to that window by type, so the window need not exist yet.
    Text& couldNotConnect =
        AddErrorWindow(contents, switcher, MasterType::CouldNotConnectError, &ExtraText("lbCouldNotConnect"),
                       [&switcher] { switcher.OpenWindow(MasterType::BeforeConnectedToPhoton); });
    TournamentMasterConnectingWindowController& connecting = AddConnectingWindow(contents, switcher, couldNotConnect);

    // One message label serves the three watched windows: before hosting, while the room is being
    // created, and after hosting.
    Text& disconnection =
        AddErrorWindow(contents, switcher, MasterType::DisconnectionError, &CoreTexts::lbConnectionError,
                       [&switcher] { switcher.OpenWindow(MasterType::BeforeConnectedToPhoton); });

    Area before = AddMasterWindow(contents, switcher, MasterType::BeforeHosting, &ExtraText("lbHostingTheTournament"));
    AddButton(before.CutBottom(Kit::ButtonHeight).Narrowed(420), "Create", &CoreTexts::btCreate, ButtonLook::Primary)
        .OnPress(hosting, &TournamentHostingController::CreatePhotonTournamentRoom);
    AddLabel(before.Inset(60, 40), &ExtraText("lbConnectedCreateTheRoom"), {.size = Kit::LargeText});
    WatchConnection(before, switcher, disconnection);

    Area creating = AddMasterWindow(contents, switcher, MasterType::CreatingRoom, &ExtraText("lbHostingTheTournament"));
    AddLabel(creating.Inset(60, 40), &CoreTexts::lbCreatingGame, {.size = Kit::LargeText});
    WatchConnection(creating, switcher, disconnection);

    Text& roomError =
        AddErrorWindow(contents, switcher, MasterType::CreatingRoomError, &CoreTexts::lbErrorDuringRoomCreation,
                       [&switcher] { switcher.OpenWindow(MasterType::BeforeHosting); });
    // The last window in the list is the one AddErrorWindow has just registered, since it returns
    // the label and not the window. Registering another window between these two statements would
    // put the controller on the wrong one.
    auto& roomErrorWindow = switcher.windows.back()->Object().Add<TournamentRoomCreatingErrorWindowController>();
    roomErrorWindow.errorText = roomError;
    roomErrorWindow.windowsSwitcher = switcher;
    hosting.creatingRoomErrorWindow = roomErrorWindow;

    TournamentInfoWindowController& info = AddInfoWindow(contents, switcher);
    // AddInfoWindow returns the controller and not its area, so an area is wrapped around the same
    // object again. WatchConnection uses just the object.
    WatchConnection(Area(info.Object(), windowSize), switcher, disconnection);
    // The event belongs to the class and not to this one window. The handler refers to the
    // switcher, so it must not be called after the switcher is gone; the switcher's address is
    // passed along with it.
    TournamentInfoWindowController::OnHostLeftRoom.Add(
        &switcher, [&switcher] { switcher.OpenWindow(MasterType::BeforeConnectedToPhoton); });

    AddSettingsPanel(contents);

    // The web helpers share one Http component and are made in either mode; isAutomatic decides
    // just whether the automatic controller is added and wired to them.
    SceneObject& web = contents.AddChild("Web");
    auto& http = web.Add<Http>();
    auto& dates = web.Add<TournamentHostingDatesGatherer>();
    dates.http = http;
    auto& shutdown = web.Add<TournamentVirtualMachineShutdownController>();
    shutdown.http = http;
    if (isAutomatic) {
        auto& automatic = contents.Add<TournamentHostingAutoInputController>();
        automatic.tournamentMasterConnectingWindowController = connecting;
        automatic.tournamentHostingController = hosting;
        automatic.tournamentHostingDatesGatherer = dates;
        automatic.tournamentVirtualMachineShutdownController = shutdown;
        automatic.closeServerDelay = TournamentTimetable::Current().closeServerDelaySeconds;
    }
    // The first window; it disconnects, as a fresh start should.
    switcher.OpenWindow(MasterType::BeforeConnectedToPhoton);
    return {.switcher = switcher, .hosting = hosting, .info = info};
}

} // namespace Halvesk
