/*
 * Runs the match through its menu, playing and over states. The master chooses a state with
 * SetGameState, and the stream brings it to the other clients; both ways end in SetState, which
 * records it, lets an online master publish it to the room, and then applies the local effects.
 * Other components follow the match through OnGameStarted and OnGameFinished, raised from there.
 */
#include "coop/match/WaveMatchController.h"

#include "coop/gate/GateController.h"
#include "coop/pause/PauseController.h"
#include "coop/waves/WavesController.h"
#include "enemies/spawning/SpawnController.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace Halvesk {

void WaveMatchController::StartWaveMatch() {
    // On the master this raises OnGameStarted before the wave index is set and the waves are
    // enabled, so its handlers still see the earlier index.
    SetGameState(GameStateWave::Playing);
    WavesController::Instance()->SetActiveWaveIndex(StartingWaveIndex);
    WavesController::Instance()->SetEnabled(true);
}

void WaveMatchController::GameOver() {
    // Takes effect on the master only, while the two calls below stop spawning and waves on every
    // client that saw the gate fall.
    SetGameState(GameStateWave::Over);
    SpawnController::Instance()->PauseSpawningEnemies();
    WavesController::Instance()->SetEnabled(false);
}

void WaveMatchController::Awake() {
    SettingsUtility::IncrementGamesPlayedAmount();
    Scenes::OnSceneLoaded.Add(this, &WaveMatchController::SceneLoaded);
}

void WaveMatchController::Enabled() {
    WhileEnabled(GateController::OnGateDestruction, &WaveMatchController::GameOver);
    WhileEnabled(Network::OnMasterSwitched, &WaveMatchController::EnterMenuIfUndecided);
}

void WaveMatchController::Exchange(Stream& stream) {
    // A writer stays silent until it has entered a state, so the field's initial value is not
    // taken for a decision.
    if (stream.IsReading() || hasEnteredState) {
        stream.Value(state, this, &WaveMatchController::SetState);
    }
}

void WaveMatchController::SceneLoaded(Scene&, LoadMode mode) {
    // Scenes loaded on top of the current one must not throw a running match back to the menu.
    if (mode == LoadMode::Single) {
        SetGameState(GameStateWave::Menu);
    }
}

void WaveMatchController::EnterMenuIfUndecided() {
    // The former master left before it had sent a state.
    if (!hasEnteredState) {
        SetGameState(GameStateWave::Menu);
    }
}

void WaveMatchController::SetGameState(GameStateWave newState) {
    if (Network::IsMaster()) {
        SetState(newState);
    }
}

void WaveMatchController::SetState(GameStateWave newState) {
    // Repeats are dropped so that the start and finish events are not raised twice. The first
    // state passes even if it equals the initial value, and a number that names no state, as a
    // stream might bring, changes nothing.
    if ((hasEnteredState && newState == state) || EnumName(newState).empty()) {
        return;
    }
    state = newState;
    hasEnteredState = true;
    Log::Banner("GameController state: {}", ToText(state));
    // In a closing room the state is still recorded, but it is neither published nor acted on.
    if (RoomPropertiesController::GetGameState() == GameStates::Closing) {
        return;
    }
    if (Network::IsMaster() && !Network::IsOffline()) {
        // Published first, so the room's properties are already set when the event handlers run.
        PublishState();
    }
    EnterState();
}

void WaveMatchController::PublishState() const {
    switch (state) {
    case GameStateWave::Menu:
        Network::CurrentRoom()->SetOpen(true);
        RoomPropertiesController::SetGameState(GameStates::Waiting);
        break;
    // Leaves the room as open or closed as it was; only the menu opens it and only the end closes
    // it.
    case GameStateWave::Playing: RoomPropertiesController::SetGameState(GameStates::Playing); break;
    case GameStateWave::Over:
        Network::CurrentRoom()->SetOpen(false);
        RoomPropertiesController::SetGameState(GameStates::Restarting);
        break;
    }
}

void WaveMatchController::EnterState() const {
    const Ref<PauseController> pause = PauseController::Instance();
    switch (state) {
    case GameStateWave::Menu: pause->SetIsPauseManagable(false); break;
    case GameStateWave::Playing:
        // Pausing is permitted before the handlers of OnGameStarted run. At the end of a match it
        // is withdrawn only after those of OnGameFinished.
        pause->SetIsPauseManagable(true);
        pause->ClosePause();
        OnGameStarted();
        break;
    case GameStateWave::Over:
        OnGameFinished();
        pause->SetIsPauseManagable(false);
        break;
    }
}

} // namespace Halvesk
