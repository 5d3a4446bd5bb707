/*
 * Steps the tournament's state on the host, with one look per frame. Enrolling gives way to
 * WaitingForRound, the end of a preparation window leads through StartRound to Playing, and
 * Playing falls back to WaitingForRound once IsRoundOver holds. roundPreparation links the two
 * halves: it stops a window from starting a second round and tells IsRoundOver which game window
 * to measure.
 */
#include "pvp/tournament/TournamentRoundDriver.h"

#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "pvp/tournament/TournamentGameStateController.h"
#include "pvp/tournament/TournamentGroupDivider.h"
#include "pvp/tournament/TournamentHostingController.h"
#include "pvp/tournament/TournamentLeaderboardController.h"
#include "pvp/tournament/TournamentResultsController.h"
#include "pvp/tournament/TournamentTimeController.h"

#include <algorithm>

namespace Halvesk {

void TournamentRoundDriver::Update() {
    // A player who makes his match's room is its master while his hall is still up: only the host runs rounds.
    if (!Network::IsMaster() || !Network::InRoom() ||
        Network::CurrentRoom()->Name() != TournamentHostingController::tournamentRoomName) {
        return;
    }
    using Clock = TournamentTimeController;
    switch (TournamentGameStateController::TournamentGameState()) {
    case TournamentGameStateType::Enrolling:
        if (progressController->TournamentStage() == 1 && Clock::StoredDateTime() >= Clock::EnrollmentEnd()) {
            TournamentGameStateController::SetTournamentGameState(TournamentGameStateType::WaitingForRound);
        }
        break;
    case TournamentGameStateType::WaitingForRound:
        // A round starts as a preparation window ends, and never twice at the end of one.
        if (const int ended = Clock::EndedPreparations(); ended > roundPreparation) {
            // Takes the latest count instead of adding one: if the count goes from 1 to 3 between
            // two looks, a single round starts and is timed by the third game window.
            roundPreparation = ended;
            StartRound();
        }
        break;
    case TournamentGameStateType::Playing:
        if (IsRoundOver()) {
            Log::Info("Round {} is over", roundsStarted);
            TournamentGameStateController::SetTournamentGameState(TournamentGameStateType::WaitingForRound);
        }
        break;
    // End lands here, so once it is set, by StartRound or when the final's result comes in, no
    // further round starts.
    default: break;
    }
}

void TournamentRoundDriver::StartRound() {
    if (roundsStarted > 0) {
        leaderboardController->UnqualifyPlayersNotReturnedfromLastRound();
    }
    ++roundsStarted;
    progressController->StartNextStage();
    TournamentGameStateController::SetTournamentGameState(TournamentGameStateType::DividingPlayersIntoGroup);
    if (!stateController->CreateRoomsForAllPlayers()) {
        Log::Info("Nobody is left to play: the tournament is over");
        TournamentGameStateController::SetTournamentGameState(TournamentGameStateType::End);
        return;
    }
    TournamentGameStateController::SetTournamentGameState(TournamentGameStateType::Playing);
}

bool TournamentRoundDriver::IsRoundOver() const {
    if (TournamentTimeController::StoredDateTime() >= TournamentTimeController::GameWindowEnd(roundPreparation)) {
        return true;
    }
    const TournamentGroups& groups = groupDivider->Groups();
    // While there is no division only the clock ends the round; an empty list of groups ends it at
    // once, as all_of holds for an empty range.
    return groups && std::ranges::all_of(*groups, [this](const TournamentGroup& group) {
               return resultsController->IsFiled(group.MemberIds());
           });
}

} // namespace Halvesk
