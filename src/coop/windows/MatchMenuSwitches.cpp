/*
 * Joins parts of the menu to the match's events and to the build. Three of the components listen
 * through WhileEnabled from the moment they are enabled, while the arcade one decides once, on
 * waking, and follows no later change.
 */
#include "coop/windows/MatchMenuSwitches.h"

#include "coop/match/WaveMatchController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "progression/statistics/GameOverStatsDisplayer.h"
#include "ui/scoreboards/PlayerTitlesBoardController.h"
#include "ui/settings/SettingMenuArcadePinner.h"
#include "ui/windows/ObjectLists.h"
#include "ui/windows/ViewCentredWindow.h"

namespace Halvesk {

void WaveTransitionControllerSwitcher::Enabled() {
    WhileEnabled(WaveMatchController::OnGameStarted, [this] { pauseTransitionControllerGO->SetActive(true); });
    WhileEnabled(WaveMatchController::OnGameFinished, [this] { gameOverTransitionControllerGO->SetActive(true); });
}

void AddFeatsCallback::Enabled() {
    WhileEnabled(GameOverStatsDisplayer::OnStatsReceived,
                 [this](const auto& feats) { playerTitlesBoard->AddGameOverFeats(feats); });
}

void MenuInViewAtGameOver::Enabled() {
    WhileEnabled(WaveMatchController::OnGameFinished, [this] { ViewCentredWindow::StandInView(Object(), distance); });
}

void PauseMenuArcadeObjectsEnabler::Awake() {
    const bool isArcade = GameInfoCore::isArcadeBuild;
    SetAllActive(arcadeBuildObjects, isArcade);
    SetAllActive(nonArcadeBuildObjects, !isArcade);
    // The build and the mode are separate questions: an arcade build with the mode off shows the
    // arcade build's objects and these too. An object also listed for a build ends up as this last
    // call leaves it.
    SetAllActive(nonArcadeModeObjects, !SettingsUtility::IsArcadeModeEnabled());
    settingMenuArcadePinner->SetSettingsFields(isArcade);
}

} // namespace Halvesk
