/*
 * Passes the window's buttons on to the match and pause controllers, whose instances must exist
 * when a button is pressed.
 */
#include "ui/match/PauseWindowDController.h"

#include "coop/pause/PauseController.h"
#include "pvp/match/DeathMatchController.h"

namespace Halvesk {

void PauseWindowDController::OnStart() {
    DeathMatchController::Instance()->StartMatchCountdown();
    startButton->SetActive(false);
}

void PauseWindowDController::OnContinue() {
    PauseController::Instance()->ClosePause();
}

} // namespace Halvesk
