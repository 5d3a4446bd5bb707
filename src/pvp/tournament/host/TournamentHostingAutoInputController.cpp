/*
 * Runs a tournament host without anyone at the controls, as three states that Update moves
 * through. Start launches the planning routine, which picks the nearest coming tournament once the
 * schedule has arrived. When its time is near, Update fills in the shared tournament data and
 * presses the connecting window's button; the connection then triggers the making of the room.
 * After the game state reaches its end, a delayed routine requests the shutdown of the virtual
 * machine.
 */
#include "pvp/tournament/host/TournamentHostingAutoInputController.h"

#include "platform/network/Network.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Log.h"
#include "platform/system/Time.h"
#include "pvp/tournament/TournamentGameStateController.h"
#include "pvp/tournament/TournamentHostingController.h"
#include "pvp/tournament/TournamentTimeController.h"
#include "pvp/tournament/host/TournamentMasterWindows.h"
#include "pvp/tournament/web/AWSTournamentLeaderboardController.h"

#include <algorithm>

namespace Halvesk {

void TournamentHostingAutoInputController::Enabled() {
    WhileEnabled(Network::OnDisconnected,
                 [](DisconnectCause cause) { Log::Info("Disconnected, cause: {}", EnumName(cause)); });
    if (tournamentHostingController) {
        WhileEnabled(tournamentHostingController->OnCreatingRoomFailed,
                     [](const std::string& message) { Log::Info("Could not create room, cause: {}", message); });
    }
}

void TournamentHostingAutoInputController::Start() {
    if (tournamentMasterConnectingWindowController && tournamentHostingController) {
        // Stands in for the host's own click. The connecting window opens BeforeHosting before it
        // raises this event, so the creating window that the handler opens is the one left
        // showing.
        tournamentMasterConnectingWindowController->OnConnectionEstablished.Add(
            tournamentHostingController.Get(), &TournamentHostingController::CreatePhotonTournamentRoom);
    }
    StartRoutine(PlanTournament());
}

Routine TournamentHostingAutoInputController::PlanTournament() {
    Log::Info("Planning tournament...");
    co_await Until([this] {
        return tournamentHostingDatesGatherer && !tournamentHostingDatesGatherer->tournamentHostingInfos.empty();
    });
    const std::vector<TournamentHostingInfo>& infos = tournamentHostingDatesGatherer->tournamentHostingInfos;
    Log::Info("Tournament dates count: {}", infos.size());
    Log::Info("Next tournament date: {}", infos.front().date.ToIso());
    const DateTime now = DateTime::UtcNow();
    std::vector<DateTime> coming;
    for (const TournamentHostingInfo& info : infos) {
        // Tournaments already begun are passed over, even if still running. At 12:00, a schedule
        // of 10:00, 18:00 and 14:00 leaves the last two, and 14:00 is chosen.
        if (info.date > now) {
            coming.push_back(info.date);
        }
    }
    Log::Info("Next tournament dates count: {}", coming.size());
    if (coming.empty()) {
        Log::Info("There is no next tournament planned");
        nextTorunamentToHostInfo.reset();
        co_return;
    }
    const DateTime earliest = *std::ranges::min_element(coming);
    // Copies the entry, so the plan no longer depends on the gatherer's list. If two share the
    // date, the first listed wins.
    nextTorunamentToHostInfo = *std::ranges::find(infos, earliest, &TournamentHostingInfo::date);
    Log::Info("Next planned tournament: {} {}", nextTorunamentToHostInfo->date.ToIso(),
              EnumName(nextTorunamentToHostInfo->regionCode));
}

void TournamentHostingAutoInputController::Update() {
    // For a tournament at 18:00 this holds from 17:55 on; a host started at 17:58 begins as soon
    // as planning is done.
    if (state == AutoHostingState::WaitingToHost && nextTorunamentToHostInfo &&
        nextTorunamentToHostInfo->date != DateTime() &&
        DateTime::UtcNow() >=
            nextTorunamentToHostInfo->date - TimeSpan::FromMinutes(minutesBeforeTournamentDateToStartHosting)) {
        StartHosting();
    } else if (TournamentGameStateController::TournamentGameState() == TournamentGameStateType::End &&
               state == AutoHostingState::Hosting) {
        StartRoutine(CloseServer());
    }
}

void TournamentHostingAutoInputController::StartHosting() {
    // Leaving WaitingToHost first keeps later updates from connecting again. The plan must be set
    // by now, as it is read unchecked below.
    state = AutoHostingState::Hosting;
    const TournamentHostingInfo& info = *nextTorunamentToHostInfo;
    Log::Info("Hosting Tournament: {} {}", info.date.ToIso(), EnumName(info.regionCode));
    TournamentTimeController::nextTournamentDate = info.date.ToDate();
    AWSTournamentLeaderboardController::SetInitialDataOfTournament(info);
    if (tournamentMasterConnectingWindowController) {
        // The region goes in before the click, because the click reads it to choose where to
        // connect.
        tournamentMasterConnectingWindowController->SetRegion(info.regionCode);
        tournamentMasterConnectingWindowController->OnConnectButtonClicked();
    }
}

Routine TournamentHostingAutoInputController::CloseServer() {
    Log::Info("Waiting to close server");
    // Set before the wait, since the game state may stay at End throughout it and Update would
    // otherwise start this routine again.
    state = AutoHostingState::WaitingToShutdownVirtualMachine;
    co_await Seconds(closeServerDelay);
    if (tournamentVirtualMachineShutdownController && nextTorunamentToHostInfo) {
        tournamentVirtualMachineShutdownController->ShutdownVirtualMachine(nextTorunamentToHostInfo->id);
    }
}

} // namespace Halvesk
