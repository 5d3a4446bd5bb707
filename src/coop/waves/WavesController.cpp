/*
 * Drives the waves from the master's Update: it notices the end of a wave, counts through the
 * break and starts the next one. The loop's whole state is in a few fields that Exchange streams,
 * so Initialize on a new master can tell a fresh match from one under way.
 */
#include "coop/waves/WavesController.h"

#include "coop/gate/HordeController.h"
#include "coop/match/WaveMatchController.h"
#include "coop/waves/WaveRules.h"
#include "enemies/spawning/SpawnController.h"
#include "enemies/spawning/WavesSpawningConditions.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"

namespace Halvesk {

void WavesController::DeclareCalls(RemoteCalls<WavesController>& calls) {
    calls.Add<&WavesController::OnNextWaveStartedCallback>("OnNextWaveStartedCallback", From::Master);
}

void WavesController::SetActiveWaveIndex(int index) {
    // The index is stored before the event, so listeners already read the new one; setting the
    // same index again raises nothing.
    if (std::exchange(activeWaveIndex, index) != index) {
        OnActiveWaveIndexChange(index);
    }
}

void WavesController::SetHasBeenEnabled(bool enabled) {
    hasBeenEnabled = enabled;
    SetEnabled(enabled);
}

void WavesController::Initialize() {
    if (!hasBeenInitialized) {
        hasBeenInitialized = true;
        OnWaveStarted();
        StartWave();
    } else if (!waitingForNextWave) {
        ContinueWave();
    }
}

void WavesController::Start() {
    if (Network::IsMaster() && !hasBeenInitialized) {
        Initialize();
    }
}

void WavesController::Update() {
    if (!Network::IsMaster() || WaveMatchController::Instance()->State() != GameStateWave::Playing) {
        return;
    }
    isWaveInitialized = true;
    if (IsWaveSurvived() && !waitingForNextWave) {
        waitingForNextWaveTime = 0;
        waitingForNextWave = true;
        OnWaveEnded(activeWaveIndex);
    }
    if (!waitingForNextWave) {
        return;
    }
    // The time keeps growing while the condition says no, so once the break is over the wave
    // starts on the first frame that it says yes.
    if (waitingForNextWaveTime > timeDelayForNextWave && canStartNextWaveCondition->CanStartNextWave()) {
        StartNextWave();
    }
    waitingForNextWaveTime += Time::Delta();
}

void WavesController::Exchange(Stream& stream) {
    // The values carry no names, so writer and reader must keep this one order. The last two go
    // through setters because they also enable the component and raise the index event.
    stream.Value(waitingForNextWave);
    stream.Value(isWaveInitialized);
    stream.Value(hasBeenInitialized);
    stream.Value(waitingForNextWaveTime);
    stream.Value(timeDelayForNextWave);
    stream.Value(hasBeenEnabled, this, &WavesController::SetHasBeenEnabled);
    stream.Value(activeWaveIndex, this, &WavesController::SetActiveWaveIndex);
}

void WavesController::StartWave() {
    Log::Banner("Wave {}", activeWaveIndex + 1);
    PublishWaveNumber();
    // Worked out as the wave starts, so a call to SetTimeDelayForNextWave holds only until the
    // next StartWave.
    timeDelayForNextWave = siegeWaveBreakTimeCalculator->CalculateWaveBreakTime(activeWaveIndex + 1);
    SpawnController::Instance()->StartSpawningEnemies();
}

// The break length is not worked out again, as it came with the stream and may have been replaced.
void WavesController::ContinueWave() {
    PublishWaveNumber();
    SpawnController::Instance()->ResumeSpawningEnemies();
}

void WavesController::StartNextWave() {
    // The index moves first, because StartWave and the listeners of OnWaveStarted read it.
    SetActiveWaveIndex(activeWaveIndex + 1);
    StartWave();
    Call<&WavesController::OnNextWaveStartedCallback>(To::All);
    OnWaveStarted();
    waitingForNextWave = false;
}

void WavesController::PublishWaveNumber() const {
    if (Network::IsMaster() && !Network::IsOffline()) {
        RoomPropertiesController::SetWaveIndex(activeWaveIndex + 1);
    }
}

bool WavesController::IsWaveSurvived() const {
    return wavesSpawningConditions->CheckIfWaveSurvived(HordeController::Instance()->horde,
                                                        SpawnController::Instance()->IsSpawningDone(),
                                                        waitingForNextWave, isWaveInitialized);
}

} // namespace Halvesk
