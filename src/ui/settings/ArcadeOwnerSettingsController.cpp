/*
 * Passes two settings toggles, arcade mode and the old leaderboards, straight on to the objects
 * that carry them out.
 */
#include "ui/settings/ArcadeOwnerSettingsController.h"

#include "progression/arcade/ArcadeGameSwitcher.h"
#include "progression/leaderboards/REVozaLeaderboardsToggleController.h"

namespace Halvesk {

void ArcadeOwnerSettingsController::OnToggleArcadeMode() {
    arcadeGameSwitcher->ToggleArcadeMode();
}

void ArcadeOwnerSettingsController::OnToggleOldLeaderboards() {
    reVozaLeaderboardsToggleController->Toggle();
}

} // namespace Halvesk
