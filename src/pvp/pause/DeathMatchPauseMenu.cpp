/*
 * Switches the pause window and its buttons as the match moves on. Awake ties them to the pause,
 * match, clock and master events; Start then finds the countdown timer, sets the window up and
 * opens it. InitializePauseWindow runs again when the master changes in the menu.
 */
#include "pvp/pause/DeathMatchPauseMenu.h"

#include "coop/pause/PauseController.h"
#include "foundation/rooms/TournamentRoomPropertiesController.h"
#include "foundation/time/Timer.h"
#include "platform/network/Network.h"
#include "pvp/match/DeathMatchController.h"
#include "pvp/match/DeathMatchGameTimeController.h"
#include "pvp/match/MasterChangerDeathMatch.h"
#include "ui/localization/LocalizationController.h"
#include "ui/windows/ObjectLists.h"

namespace Halvesk {

void DeathMatchPauseMenu::InitializePauseWindow() {
    // A tournament match starts by itself, so neither the start button nor the notice is wanted,
    // whoever is master.
    if (TournamentRoomPropertiesController::IsInTournamentRoom()) {
        startButton->SetActive(false);
        WaitingForTheHostText->SetActive(false);
        return;
    }
    if (Network::IsMaster()) {
        startButton->SetActive(true);
        WaitingForTheHostText->SetActive(false);
    } else {
        startButton->SetActive(false);
    }
    // Comes last because it overrides the master's branch above: once the countdown runs, a new
    // master must not get a start button.
    if (timer && timer->IsCounting()) {
        startButton->SetActive(false);
    }
}

void DeathMatchPauseMenu::OpenPauseWindow() {
    pauseWindow->SetActive(true);
}

void DeathMatchPauseMenu::ClosePauseWindow() {
    // Closes the windows opened from the pause window too, whereas OpenPauseWindow brings back
    // only the pause window itself.
    SetAllActive(windowsInPauseMenu, false);
}

void DeathMatchPauseMenu::Awake() {
    PauseController::OnPauseOpened.Add(this, &DeathMatchPauseMenu::OpenPauseWindow);
    PauseController::OnPauseClosed.Add(this, &DeathMatchPauseMenu::ClosePauseWindow);
    DeathMatchGameTimeController::OnResultsAfterGameFinished.Add(this, &DeathMatchPauseMenu::ClosePauseWindow);
    DeathMatchController::OnGameStarted.Add(this, &DeathMatchPauseMenu::EnableContinueButton);
    DeathMatchController::OnGameStarted.Add(this, &DeathMatchPauseMenu::DisableHostText);
    DeathMatchController::OnGameFinished.Add(this, &DeathMatchPauseMenu::DisableContinueButton);
    DeathMatchGameTimeController::OnCountdownStart.Add(this, &DeathMatchPauseMenu::DisableHostText);
    MasterChangerDeathMatch::OnMenuMasterChanged.Add(this, &DeathMatchPauseMenu::InitializePauseWindow);
    LocalizationController::CallAllLocalizers();
}

void DeathMatchPauseMenu::Start() {
    // The timer has to be settled before InitializePauseWindow, which reads it to decide on the
    // start button. With neither a scene timer nor a clock, continue is enabled by OnGameStarted
    // alone.
    if (!timer) {
        if (const Ref<DeathMatchGameTimeController> clock = DeathMatchGameTimeController::Instance()) {
            timer = clock->timerFromGameStartButtonClick;
        }
    }
    if (timer) {
        timer->OnCountdownFinish.Add(this, &DeathMatchPauseMenu::EnableContinueButton);
    }
    InitializePauseWindow();
    OpenPauseWindow();
}

} // namespace Halvesk
