#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"
#include "platform/system/GameState.h"
#include "pvp/tournament/TournamentMatchClassification.h"

namespace Halvesk {

class TournamentGroupDivider;
class TournamentMatchesCreator;

/// The phase of the whole tournament, which the host decides and every participant follows. It is process-wide, so it
/// outlasts the reloads of the tournament's scene as players come back from their matches.
class TournamentGameStateController : public NetworkedComponent, public SceneService<TournamentGameStateController> {
public:
    enum class TournamentGameStateType { Enrolling, DividingPlayersIntoGroup, WaitingForRound, Playing, End };

    // Set by the scene.
    Ref<TournamentGroupDivider> groupDivider;
    Ref<TournamentMatchesCreator> matchesCreator;

    static TournamentGameStateType TournamentGameState() { return tournamentGameState; }
    static void SetTournamentGameState(TournamentGameStateType state);
    static bool IsEnrolling() { return tournamentGameState == TournamentGameStateType::Enrolling; }
    /// Between rounds, while a preparation window runs.
    static bool IsWaitingForRound();
    static bool IsTournamentOver() { return tournamentGameState == TournamentGameStateType::End; }
    static bool IsTournamentInProgress();

    /// The host's: divides the qualified players into groups and sends each group to its match. False when there
    /// was nobody to divide.
    bool CreateRoomsForAllPlayers();

private:
    void Awake() override { TryClaimInstance(); }
    void Exchange(Stream& stream) override;

    static inline TournamentGameStateType tournamentGameState = TournamentGameStateType::Enrolling;
    static inline const auto kept = GameState::Initial(tournamentGameState);
};

using TournamentGameStateType = TournamentGameStateController::TournamentGameStateType;

class TournamentResultsController;

/// The number of the current stage, and the rounds' bookkeeping. Stage 1 is the enrolment; each round raises it.
class TournamentProgressController : public NetworkedComponent, public SceneService<TournamentProgressController> {
public:
    static constexpr float stageDuration = 540;

    // Set by the scene.
    Ref<TournamentResultsController> resultsController;
    Ref<TournamentGroupDivider> groupDivider;

    int TournamentStage() const { return tournamentStage; }
    /// The host's: a new stage, under which the results that come from now on are filed.
    void StartNextStage();
    bool IsStageFinished() const;
    /// The round being played is the final.
    bool IsLastTournamentRoundStarted() const;
    /// Once it has seen a division into two groups, for good.
    bool IsSemiFinalTournamentRoundStarted();
    int GetPlayerStage(const TournamentPlayerResult& playerResult) const;

private:
    void Awake() override { TryClaimInstance(); }
    void Exchange(Stream& stream) override;

    int tournamentStage = 1;
    float timeFromStageStart = 0;
    bool isSemiFinalTournamentRoundStarted = false;
};

} // namespace Halvesk
