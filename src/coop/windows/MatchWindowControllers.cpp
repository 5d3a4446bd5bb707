/*
 * Passes each button's press on to the controller that does the work: pause, match start, leaving
 * or reloading.
 */
#include "coop/windows/MatchWindowControllers.h"

#include "coop/escort/PayloadController.h"
#include "coop/match/WaveMatchController.h"
#include "coop/pause/PauseController.h"
#include "foundation/match/InGameConnectionManager.h"
#include "foundation/match/MatchSceneController.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "platform/network/Network.h"

namespace Halvesk {

void PauseWindowWSController::OnContinue() {
    PauseController::Instance()->ClosePause();
}

void PauseWindowWMController::OnStart() {
    // The room's game type decides who starts the match, as an escort has its own controller for
    // it.
    if (RoomPropertiesController::GetGameType() == GameType::Payload) {
        PayloadController::Instance()->StartPayloadMatch();
    } else {
        WaveMatchController::Instance()->StartWaveMatch();
    }
}

void ConfirmationQuitWindowController::OnYes() {
    // A master hands the role on first, while still in the room, and only then leaves.
    if (Network::IsMaster()) {
        InGameConnectionManager::ChangeMasterToNext();
    }
    matchSceneController->GoToMainMenu();
}

void ConfirmationRestartWindowController::OnYes() {
    matchSceneController->ReloadScene();
}

} // namespace Halvesk
