/*
 * Flips the setting that picks the leaderboard, then redraws the toggle from the setting,
 * inverted, so that the two agree after each change.
 */
#include "progression/leaderboards/REVozaLeaderboardsToggleController.h"

#include "foundation/settings/SettingsUtility.h"
#include "platform/widgets/Toggle.h"

namespace Halvesk {

void REVozaLeaderboardsToggleController::Toggle() {
    SettingsUtility::SetIsUsingAWSLeaderboards(!SettingsUtility::IsUsingAWSLeaderboards());
    Show();
}

void REVozaLeaderboardsToggleController::Show() {
    toggle->SetIsOn(!SettingsUtility::IsUsingAWSLeaderboards());
}

} // namespace Halvesk
