#include "pvp/match/MapVotingControllerDeathmatchCaller.h"

#include "foundation/rooms/TournamentRoomPropertiesController.h"
#include "lobby/mapvote/MapVotingController.h"
#include "pvp/match/DeathMatchGameTimeController.h"

namespace Halvesk {

void MapVotingControllerDeathmatchCaller::Awake() {
    mapVotingController = Get<MapVotingController>();
}

void MapVotingControllerDeathmatchCaller::Enabled() {
    // A tournament takes its players back to its own room instead.
    if (!TournamentRoomPropertiesController::IsInTournamentRoom()) {
        WhileEnabled(DeathMatchGameTimeController::OnResultsAfterGameFinished,
                     &MapVotingControllerDeathmatchCaller::OpenMapVote);
    }
}

void MapVotingControllerDeathmatchCaller::OpenMapVote() {
    // Opens it once, however the master's stream and this client's own clock come in.
    mapVotingController->SetHasVotingStarted(true);
}

} // namespace Halvesk
