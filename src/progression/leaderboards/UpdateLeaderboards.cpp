/*
 * Passes the result of a finished offline match to one leaderboard. WaveMatchController's event
 * triggers SaveResult from Awake until Destroyed. An arcade build chooses between the web and the
 * local board by a setting read at that moment, and other builds use the view controller. A board
 * reference left empty in the scene means that nothing is saved there.
 */
#include "progression/leaderboards/UpdateLeaderboards.h"

#include "coop/match/WaveMatchController.h"
#include "coop/waves/WavesController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/network/Network.h"
#include "progression/leaderboards/LeaderboardViewController.h"
#include "progression/leaderboards/LocalLeaderboard.h"
#include "progression/leaderboards/REVozaLeaderboardsController.h"
#include "progression/points/PlayerStatistics.h"

namespace Halvesk {

void UpdateLeaderboards::Awake() {
    WaveMatchController::OnGameFinished.Add(this, &UpdateLeaderboards::SaveResult);
}

void UpdateLeaderboards::Destroyed() {
    WaveMatchController::OnGameFinished.Remove(this, &UpdateLeaderboards::SaveResult);
}

void UpdateLeaderboards::SaveResult() {
    if (!Network::IsOffline()) {
        return;
    }
    if (GameInfoCore::isArcadeBuild) {
        const Ref<PlayerStatistics> statistics = PlayerStatistics::Instance();
        const int points = statistics ? statistics->PointsNumber() : 0;
        if (SettingsUtility::IsUsingAWSLeaderboards()) {
            const Ref<WavesController> waves = WavesController::Instance();
            // The wave index counts from 0 and the board from 1, so index 4 is saved as wave 5.
            // Without a waves controller the result counts as wave 1.
            REVozaLeaderboardsController::Save(points, GameInfoCore::PlayerName(),
                                               (waves ? waves->ActiveWaveIndex() : 0) + 1);
        } else if (localLeaderboard) {
            localLeaderboard->UpdateLeaderboardData(GameInfoCore::PlayerName(), points);
        }
    } else if (leaderboardViewController) {
        StartRoutine(leaderboardViewController->SaveScore(false));
    }
}

} // namespace Halvesk
