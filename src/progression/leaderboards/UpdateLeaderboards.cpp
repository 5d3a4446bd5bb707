#include "progression/leaderboards/UpdateLeaderboards.h"

#include "coop/match/WaveMatchController.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/network/Network.h"
#include "progression/leaderboards/LeaderboardViewController.h"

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
    if (leaderboardViewController) {
        StartRoutine(leaderboardViewController->SaveScore(false));
    }
}

} // namespace Halvesk
