/*
 * Runs a deathmatch through Menu, Playing and Over. The clock's events reach every client's
 * handlers, but SetGameState lets only the master act on them; the others receive the state
 * through Exchange. Both ways end in SetState, which lets the master update the room first and
 * then does the local work of the new state.
 */
#include "pvp/match/DeathMatchController.h"

#include "coop/pause/PauseController.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkRoom.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "pvp/match/DeathMatchGameTimeController.h"

namespace Halvesk {

void DeathMatchController::Awake() {
    SettingsUtility::IncrementGamesPlayedAmount();
    // Each scene load puts the master's match back to Menu. The lambda picks one of the
    // SetMenuState overloads.
    Scenes::OnSceneLoaded.Add(this, [this](Scene& scene, LoadMode mode) { SetMenuState(scene, mode); });
}

void DeathMatchController::Enabled() {
    WhileEnabled(DeathMatchGameTimeController::OnOverTimeToStartGame, &DeathMatchController::SetPlayingState);
    WhileEnabled(DeathMatchGameTimeController::OnGameOver, &DeathMatchController::SetOverState);
    WhileEnabled(Network::OnMasterSwitched, &DeathMatchController::MasterSwitched);
}

void DeathMatchController::Exchange(Stream& stream) {
    stream.Value(state, this, &DeathMatchController::SetState);
    stream.Value(hasCountingEnded);
}

void DeathMatchController::SetGameState(GameStateDM newState) {
    if (Network::IsMaster()) {
        SetState(newState);
    }
}

void DeathMatchController::SetPlayingState() {
    // Raised on every client, master or not, so that a client promoted later knows its countdown
    // is over. It is set before the state changes because EnterAsMaster clears it on entering
    // Playing.
    hasCountingEnded = true;
    SetGameState(GameStateDM::Playing);
}

void DeathMatchController::StartMatchCountdown() {
    gameTimeController->StartCountingTimeToStart();
}

void DeathMatchController::MasterSwitched() {
    // The old master left between the end of this client's countdown and the start of the match.
    if (state == GameStateDM::Menu && Network::IsMaster() && hasCountingEnded) {
        SetGameState(GameStateDM::Playing);
    }
}

void DeathMatchController::SetState(GameStateDM newState) {
    // The new value is stored even when the function returns here. A repeated state from the
    // stream therefore raises no event twice, and a number that names no state runs no entry work.
    if (std::exchange(state, newState) == newState || EnumName(newState).empty()) {
        return;
    }
    Log::Banner("DeathMatchGameController state: {}", ToText(state));
    // In a closing room the state still changes, but neither the room's properties nor the pause
    // window follow.
    if (RoomPropertiesController::GetGameState() == GameStates::Closing) {
        return;
    }
    // The room is written before Enter raises its events, so on the master their listeners already
    // find the new room state.
    if (Network::IsMaster()) {
        EnterAsMaster();
    }
    Enter();
}

void DeathMatchController::EnterAsMaster() {
    const Ref<NetworkRoom> room = Network::CurrentRoom();
    switch (state) {
    case GameStateDM::Menu:
        if (room) {
            room->SetOpen(true);
        }
        RoomPropertiesController::SetGameState(GameStates::Waiting);
        break;
    case GameStateDM::Playing:
        RoomPropertiesController::SetGameState(GameStates::Playing);
        hasCountingEnded = false;
        break;
    case GameStateDM::Over:
        if (room) {
            room->SetOpen(false);
        }
        RoomPropertiesController::SetGameState(GameStates::Restarting);
        break;
    }
}

void DeathMatchController::Enter() const {
    const Ref<PauseController> pause = PauseController::Instance();
    switch (state) {
    case GameStateDM::Menu: pause->SetIsPauseManagable(false); break;
    case GameStateDM::Playing:
        // Menu left the window unmanageable, so that is lifted before it is closed.
        pause->SetIsPauseManagable(true);
        pause->ClosePause();
        // A client that is not the master may not have the match time yet; this call only starts
        // the wait for it.
        gameTimeController->SetMatchLengthAfterSynchronization();
        OnGameStarted();
        break;
    case GameStateDM::Over:
        // Still manageable from the match, so it opens; then it stays open.
        pause->OpenPause();
        gameTimeController->StartGameRestartCountdown();
        pause->SetIsPauseManagable(false);
        OnGameFinished();
        break;
    }
}

} // namespace Halvesk
