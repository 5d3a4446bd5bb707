#include "progression/leaderboards/LeaderboardsWindowWSController.h"

#include "progression/leaderboards/LeaderboardViewController.h"

namespace Halvesk {

void LeaderboardsWindowWSController::Enabled() {
    ShowLeaderboards();
}

void LeaderboardsWindowWSController::ShowLeaderboards() {
    if (leaderboardViewController) {
        StartRoutine(leaderboardViewController->UpdateLeaderboard());
    }
}

void LeaderboardsWindowWSController::OnBack() {
    OnSwitchWindowRequest(Object(), WindowType::Menu);
}

} // namespace Halvesk
