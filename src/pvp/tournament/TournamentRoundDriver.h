#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class TournamentGameStateController;
class TournamentGroupDivider;
class TournamentLeaderboardController;
class TournamentProgressController;
class TournamentResultsController;

/// Runs the rounds on the host by the clock: enrolment until it ends, then at the end of each preparation window a
/// round of matches, which is over when every group has reported or its game window has closed.
class TournamentRoundDriver : public Component {
public:
    // Set by the scene.
    Ref<TournamentGameStateController> stateController;
    Ref<TournamentProgressController> progressController;
    Ref<TournamentLeaderboardController> leaderboardController;
    Ref<TournamentGroupDivider> groupDivider;
    Ref<TournamentResultsController> resultsController;

    int RoundsStarted() const { return roundsStarted; }

private:
    void Update() override;

    void StartRound();
    bool IsRoundOver() const;

    int roundsStarted = 0;
    /// The preparation window whose end started the round being played.
    int roundPreparation = 0;
};

} // namespace Halvesk
