/*
 * Drives the host's windows from choosing a region to the open room, and holds the small
 * components that run beside them. The switcher shows windows by type, and the controllers ask it
 * for the next one as network events or clicks arrive. The connecting window's event lets room
 * creation follow without a click. The settings window reads and writes the static values of
 * TournamentTimeController, so what it sets applies to everything that uses that clock.
 */
#include "pvp/tournament/host/TournamentMasterWindows.h"

#include "platform/network/Network.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Log.h"
#include "platform/widgets/Text.h"
#include "pvp/tournament/TournamentLeaderboardController.h"
#include "pvp/tournament/TournamentTimeController.h"

#include <array>
#include <charconv>
#include <optional>

namespace Halvesk {
namespace {

void Show(const Ref<Text>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

/// The whole field as a decimal number, or nothing.
std::optional<int> ReadWholeNumber(const Ref<Text>& field) {
    if (!field) {
        return std::nullopt;
    }
    const std::string& text = field->text;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach the end of the text. "12" gives 12 and "-3" gives -3, while "12a", "
    // 12", "+5", an empty field and a number too large for int give nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

void TournamentMasterWindowsSwitcher::OpenWindow(TournamentMasterWindow::Type windowType) {
    // Closing comes first, so a type that no window has leaves the host with none open. Asking for
    // the window already open switches it off and on again.
    CloseAllWindows();
    for (const Ref<TournamentMasterWindow>& window : windows) {
        if (window && window->type == windowType) {
            window->Object().SetActive(true);
        }
    }
}

void TournamentMasterWindowsSwitcher::CloseAllWindows() {
    for (const Ref<TournamentMasterWindow>& window : windows) {
        if (window) {
            window->Object().SetActive(false);
        }
    }
}

Ref<TournamentMasterWindow> TournamentMasterWindowsSwitcher::OpenedWindow() const {
    for (const Ref<TournamentMasterWindow>& window : windows) {
        if (window && window->Object().IsActive()) {
            return window;
        }
    }
    return {};
}

void TournamentMasterConnectingWindowController::Enabled() {
    WhileEnabled(Network::OnConnectedToMaster, &TournamentMasterConnectingWindowController::ConnectedToMaster);
    WhileEnabled(Network::OnDisconnected, &TournamentMasterConnectingWindowController::Disconnected);
    // Showing this window drops any connection, so the region can be chosen anew. The handler
    // above may hear of it, but the cause is ByClient, which Disconnected ignores.
    Network::Disconnect();
    SetActive(connectingUIelements, false);
    SetActive(selectRegionUIElements, true);
    ShowRegion();
}

void TournamentMasterConnectingWindowController::SetRegion(CloudRegionCode region) {
    cloudRegionCode = region;
    ShowRegion();
}

void TournamentMasterConnectingWindowController::ShowRegion() {
    Show(regionText, std::string(EnumName(cloudRegionCode)));
}

void TournamentMasterConnectingWindowController::OnConnectButtonClicked() {
    // Has to be set before Connect, which would otherwise use the region of an earlier attempt.
    Network::Settings().fixedRegion = EnumName(cloudRegionCode);
    Network::Connect();
    SetActive(connectingUIelements, true);
    SetActive(selectRegionUIElements, false);
}

void TournamentMasterConnectingWindowController::ConnectedToMaster() {
    if (windowsSwitcher) {
        windowsSwitcher->OpenWindow(TournamentMasterWindow::Type::BeforeHosting);
    }
    // Raised after the window change, so a listener that opens a window of its own has the last
    // word.
    OnConnectionEstablished();
}

void TournamentMasterConnectingWindowController::Disconnected(DisconnectCause cause) {
    if (cause == DisconnectCause::ByClient) {
        return;
    }
    Show(connectingToPhotonErrorText, std::string(EnumName(cause)));
    if (windowsSwitcher) {
        windowsSwitcher->OpenWindow(TournamentMasterWindow::Type::CouldNotConnectError);
    }
}

void TournamentRegionDropdownController::OnRegionSelected(int regionIndex) {
    // The index is cast straight to the enum, so the dropdown's entries must follow the order of
    // CloudRegionCode from 0. The bound is inclusive: none itself can be chosen.
    if (regionIndex < 0 || regionIndex > static_cast<int>(CloudRegionCode::none)) {
        Log::Error("There is no region at place {} of the list", regionIndex);
        return;
    }
    if (tournamentMasterConnectingWindowController) {
        tournamentMasterConnectingWindowController->SetRegion(static_cast<CloudRegionCode>(regionIndex));
    }
}

void TournamentMasterDisconnectionErrorWindowController::Enabled() {
    WhileEnabled(Network::OnDisconnected, [this](DisconnectCause cause) {
        // A disconnection the host asked for, such as the one on returning to the connecting
        // window, is no error.
        if (cause == DisconnectCause::ByClient) {
            return;
        }
        Show(disconnectionErrorMessageText, std::string(EnumName(cause)));
        if (windowsSwitcher) {
            windowsSwitcher->OpenWindow(TournamentMasterWindow::Type::DisconnectionError);
        }
    });
}

void TournamentMasterDisconnectionErrorWindowController::OnBackButtonClick() {
    if (windowsSwitcher) {
        // Going back leads to the first window, since the connection has to be made again; after a
        // failed room, BeforeHosting is enough.
        windowsSwitcher->OpenWindow(TournamentMasterWindow::Type::BeforeConnectedToPhoton);
    }
}

void TournamentRoomCreatingErrorWindowController::SetErrorText(const std::string& errorMessage) {
    Show(errorText, errorMessage);
}

void TournamentRoomCreatingErrorWindowController::OnBackButtonClick() {
    if (windowsSwitcher) {
        windowsSwitcher->OpenWindow(TournamentMasterWindow::Type::BeforeHosting);
    }
}

void TournamentMasterSettingsWindowController::Enabled() {
    StartRoutine(FillSoon());
}

Routine TournamentMasterSettingsWindowController::FillSoon() {
    // The clock is read after the wait, so values set just after the window opens still reach the
    // fields.
    co_await Seconds(0.1f);
    FillFields();
}

void TournamentMasterSettingsWindowController::FillFields() {
    using Clock = TournamentTimeController;
    const std::optional<DateTime> date = DateTime::FromDate(Clock::nextTournamentDate);
    // If the stored date cannot be read, the date fields keep their text and the durations are
    // still filled in.
    if (date) {
        Show(tournamentYearInputField, std::to_string(date->Year()));
        Show(tournamentMonthInputField, std::to_string(date->Month()));
        Show(tournamentDayInputField, std::to_string(date->Day()));
        Show(tournamentHourInputField, std::to_string(date->Hour()));
        Show(tournamentMinuteInputField, std::to_string(date->Minute()));
        Show(tournamentSecondInputField, std::to_string(date->Second()));
    }
    const auto minutesPart = [](Clock::Span span) {
        // Whole minutes: the cast drops the seconds, so 10 minutes 30 seconds reads 10.
        return std::to_string(std::chrono::duration_cast<std::chrono::minutes>(span).count() % 60);
    };
    Show(tournamentEnrollmentInputField, minutesPart(Clock::enrollmentDuration));
    Show(tournamentPreparationInputField, minutesPart(Clock::preparationDuration));
    Show(tournamentMatchInputField, minutesPart(Clock::gameDuration));
}

void TournamentMasterSettingsWindowController::OnSetButtonClick() {
    using Clock = TournamentTimeController;
    // A field that is no whole number ends the setting there; what came before it is kept.
    std::array<int, 6> calendar{};
    const Ref<Text> dateFields[] = {tournamentYearInputField, tournamentMonthInputField,  tournamentDayInputField,
                                    tournamentHourInputField, tournamentMinuteInputField, tournamentSecondInputField};
    // The date is gathered in full before anything is stored, so it changes as a whole or not at
    // all. The fields stand in the order that FromCalendar takes them.
    for (std::size_t i = 0; i < calendar.size(); ++i) {
        const std::optional<int> value = ReadWholeNumber(dateFields[i]);
        if (!value) {
            return;
        }
        calendar[i] = *value;
    }
    const std::optional<DateTime> date =
        DateTime::FromCalendar(calendar[0], calendar[1], calendar[2], calendar[3], calendar[4], calendar[5]);
    if (!date) {
        return;
    }
    Clock::nextTournamentDate = date->ToDate();
    // Paired by index with the fields below, so both lists must keep the same order. Unlike the
    // date, each length is stored as it is read: with "10", "5" and "x", enrolment and preparation
    // change and the match keeps its length.
    Clock::Span* durations[] = {&Clock::enrollmentDuration, &Clock::preparationDuration, &Clock::gameDuration};
    const Ref<Text> durationFields[] = {tournamentEnrollmentInputField, tournamentPreparationInputField,
                                        tournamentMatchInputField};
    for (std::size_t i = 0; i < std::size(durations); ++i) {
        const std::optional<int> minutes = ReadWholeNumber(durationFields[i]);
        if (!minutes) {
            return;
        }
        *durations[i] = std::chrono::minutes(*minutes);
    }
}

void TournamentHostPlayerMenuSwitcher::Awake() {
    // Decided once, on waking; a later change of master does not switch the contents here. For the
    // host the controllers stay off until TournamentHostingController has its room, while a player
    // inside a room gets them at once.
    const bool isHost = Network::IsMaster() || !Network::InRoom();
    SetActive(masterSceneContents, isHost);
    SetActive(playerSceneContents, !isHost);
    SetActive(controllersContainer, !isHost);
}

void TournamentIDResetter::Awake() {
    TournamentLeaderboardController::ResetID();
}

} // namespace Halvesk
