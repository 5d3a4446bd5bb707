#pragma once

#include "platform/network/protocol/RoomInfo.h"
#include "platform/scene/Component.h"
#include "pvp/tournament/web/TournamentHostingDatesGatherer.h"

#include <optional>

namespace Halvesk {

class TournamentHostingController;
class TournamentMasterConnectingWindowController;

enum class AutoHostingState : std::int32_t { WaitingToHost = 0, Hosting = 1, WaitingToShutdownVirtualMachine = 2 };

/// Hosts the next tournament of the schedule unattended: connects a few minutes before it starts, makes its room
/// through the host's windows, and tells the service once it is over.
class TournamentHostingAutoInputController : public Component {
public:
    static constexpr int minutesBeforeTournamentDateToStartHosting = 5;
    static constexpr int secondsDelayToCloseServerAfterTournamentEnd = 300;

    // Set by the scene.
    Ref<TournamentMasterConnectingWindowController> tournamentMasterConnectingWindowController;
    Ref<TournamentHostingController> tournamentHostingController;
    Ref<TournamentHostingDatesGatherer> tournamentHostingDatesGatherer;
    Ref<TournamentVirtualMachineShutdownController> tournamentVirtualMachineShutdownController;
    /// Game seconds from the end to the finish: the timetable's, which a test shortens.
    float closeServerDelay = secondsDelayToCloseServerAfterTournamentEnd;

    AutoHostingState state = AutoHostingState::WaitingToHost;
    std::optional<TournamentHostingInfo> nextTorunamentToHostInfo;

private:
    void Enabled() override;
    void Start() override;
    void Update() override;

    Routine PlanTournament();
    Routine CloseServer();
    void StartHosting();
};

} // namespace Halvesk
