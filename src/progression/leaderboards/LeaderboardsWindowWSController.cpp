/*
 * Picks the leaderboard to show when the window opens: the venue's or this machine's in an arcade
 * build, the store's otherwise. The venue's board arrives later through OnDataSaved, the store's
 * through its own controller, while the local one is read and shown at once. The switcher at the
 * end goes by the same venue setting.
 */
#include "progression/leaderboards/LeaderboardsWindowWSController.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "progression/leaderboards/LeaderboardViewController.h"
#include "progression/leaderboards/LocalLeaderboard.h"
#include "progression/leaderboards/LocalLeaderboardView.h"
#include "progression/leaderboards/REVozaLeaderboardViewController.h"
#include "progression/leaderboards/REVozaLeaderboardsController.h"

namespace Halvesk {

void LeaderboardsWindowWSController::Enabled() {
    if (SettingsUtility::IsUsingAWSLeaderboards()) {
        const auto show = [this](const REVozaLeaderboardEntriesResponseDTO& answer) { ShowLeaderboards(answer); };
        WhileEnabled(REVozaLeaderboardsController::OnDataSaved, show);
    }
    // Comes after the listener is set up, so that the venue's answer to this request finds it.
    ShowLeaderboards();
}

void LeaderboardsWindowWSController::ShowLeaderboards() {
    if (GameInfoCore::isArcadeBuild && SettingsUtility::IsUsingAWSLeaderboards()) {
        if (rEVozaLeaderboardViewController) {
            rEVozaLeaderboardViewController->CleanLeaderboardsWindow();
            rEVozaLeaderboardViewController->ShowLoadingIndicator();
        }
        // Saving zero points doubles as the request for the board, whose entries come back through
        // OnDataSaved.
        REVozaLeaderboardsController::Save(0, GameInfoCore::PlayerName(), 0);
    } else if (GameInfoCore::isArcadeBuild) {
        if (localLeaderboard && localLeaderboardView) {
            localLeaderboardView->CleanLeaderboardsWindow();
            localLeaderboardView->ShowLoadingIndicator();
            // Zero points give a player without a row one to be seen in; a row that already has
            // zero or more is left alone.
            localLeaderboard->UpdateLeaderboardData(GameInfoCore::PlayerName(), 0);
            // Rows can be read without a check, because LoadData leaves a list there on each of
            // its paths, even after a damaged file.
            localLeaderboardView->ShowLeaderboards(*localLeaderboard->LoadData().Rows);
        }
    } else if (leaderboardViewController) {
        StartRoutine(leaderboardViewController->UpdateLeaderboard());
    }
}

void LeaderboardsWindowWSController::ShowLeaderboards(const REVozaLeaderboardEntriesResponseDTO& answer) {
    if (rEVozaLeaderboardViewController) {
        rEVozaLeaderboardViewController->ShowLeaderboards(answer);
    }
}

void LeaderboardsWindowWSController::OnBack() {
    OnSwitchWindowRequest(Object(), WindowType::Menu);
}

void LeaderboardsLocalViveportSwitcher::Awake() {
    const bool isUsingVenue = SettingsUtility::IsUsingAWSLeaderboards();
    for (const Ref<Component>& part : isUsingVenue ? std::vector{localLeaderboard, localLeaderboardView}
                                                   : std::vector{steamLeaderboardsController, leaderboardViewController,
                                                                 vivePortLeaderboardsController}) {
        // Parts that the scene left out are skipped.
        if (part) {
            part->Object().SetActive(false);
        }
    }
}

} // namespace Halvesk
