/*
 * Holds the tournament's phase and stage number, and streams both to the participants. The first
 * class also has the players divided into groups and the matches created from them; the second
 * opens a results list for each new stage and tells from the number of groups how near the final
 * is.
 */
#include "pvp/tournament/TournamentGameStateController.h"

#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "pvp/tournament/TournamentGroupDivider.h"
#include "pvp/tournament/TournamentMatchesCreator.h"
#include "pvp/tournament/TournamentResultsController.h"
#include "pvp/tournament/TournamentTimeController.h"

namespace Halvesk {

void TournamentGameStateController::SetTournamentGameState(TournamentGameStateType state) {
    if (state == tournamentGameState) {
        return;
    }
    tournamentGameState = state;
    Log::Info("set tournament state: {}", ToText(state));
}

bool TournamentGameStateController::IsWaitingForRound() {
    // The phase alone is not enough: once the preparation time has run out this is false, even
    // before the phase changes.
    return tournamentGameState == TournamentGameStateType::WaitingForRound &&
           TournamentTimeController::GetTimeToPreparationEnd() > TournamentTimeController::Span::zero();
}

bool TournamentGameStateController::IsTournamentInProgress() {
    return tournamentGameState == TournamentGameStateType::Playing && Network::InRoom();
}

bool TournamentGameStateController::CreateRoomsForAllPlayers() {
    Log::Info("Creating rooms.");
    const std::shared_ptr<std::vector<TournamentGroup>> groups = groupDivider->StartDividingIntoGroups();
    matchesCreator->CreateMatches(groups);
    // Only a null result counts as nobody to divide; an empty list would still give true.
    return groups != nullptr;
}

void TournamentGameStateController::Exchange(Stream& stream) {
    stream.Value(static_cast<int>(tournamentGameState), [](int state) {
        // The phase travels as a number and is checked before the cast. End has to stay the last
        // enumerator for this range to hold.
        if (state >= 0 && state <= static_cast<int>(TournamentGameStateType::End)) {
            SetTournamentGameState(static_cast<TournamentGameStateType>(state));
        }
    });
}

void TournamentProgressController::StartNextStage() {
    ++tournamentStage;
    Log::Info("Started next stage: {} at time: {}", tournamentStage, Time::Now());
    // Each new stage gets its own empty entry, so this has to go together with the raised stage
    // number.
    resultsController->tournamentResults.emplace_back();
    // Holds the moment the stage began, not a duration. It is not streamed, so IsStageFinished is
    // meaningful only where StartNextStage ran.
    timeFromStageStart = Time::Now();
}

bool TournamentProgressController::IsStageFinished() const {
    return Time::Now() - timeFromStageStart > stageDuration;
}

bool TournamentProgressController::IsLastTournamentRoundStarted() const {
    return groupDivider->CountGroup() < 2;
}

bool TournamentProgressController::IsSemiFinalTournamentRoundStarted() {
    if (!isSemiFinalTournamentRoundStarted) {
        // The answer is kept because the group count drops later. It is caught only if this is
        // called while there are exactly two groups.
        isSemiFinalTournamentRoundStarted = groupDivider->CountGroup() == 2;
    }
    return isSemiFinalTournamentRoundStarted;
}

int TournamentProgressController::GetPlayerStage(const TournamentPlayerResult& playerResult) const {
    // In stage 3, a qualified player gets 3 - 1 + 1 = 3 and one who is out gets 2.
    return tournamentStage - 1 + (playerResult.isQualified ? 1 : 0);
}

void TournamentProgressController::Exchange(Stream& stream) {
    stream.Value(tournamentStage);
}

} // namespace Halvesk
