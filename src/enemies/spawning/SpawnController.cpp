/*
 * Runs a match's spawners through two lists. Starting and pausing go through the scene's full
 * list, while resuming goes through the active ones, and spawning counts as done once no active
 * one is left. Spawners join and leave the active list through the add and remove calls. The wave
 * lookups fold a wave number that may outgrow the design onto lists of fixed length.
 */
#include "enemies/spawning/SpawnController.h"

#include "coop/waves/WavesController.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

#include <algorithm>

namespace Halvesk {

int SpawnController::WaveIndexInWavesArray() const {
    const int lastDesigned = static_cast<int>(wavesDataContainer->enemyWaveData.size()) - 1;
    // With five designed waves, index 7 gives 4. The container must hold a wave, or the upper
    // bound would be -1, below the lower one.
    return std::clamp(WavesController::Instance()->ActiveWaveIndex(), 0, lastDesigned);
}

std::size_t SpawnController::CurrentEntryAmong(std::size_t entryCount) const {
    // In a list of 3, wave index 4 gives 2. A count of zero is not allowed, because the unsigned
    // subtraction would wrap and bound nothing.
    return std::min(static_cast<std::size_t>(WaveIndexInWavesArray()), entryCount - 1);
}

void SpawnController::SetHasBeenEnabled(bool value) {
    hasBeenEnabled = value;
    SetEnabled(value);
}

void SpawnController::AddEnemySpawner(IEnemySpawner& spawner) {
    if (std::find(activeEnemySpawners.begin(), activeEnemySpawners.end(), &spawner) == activeEnemySpawners.end()) {
        activeEnemySpawners.emplace_back(spawner);
    }
}

void SpawnController::RemoveEnemySpawner(IEnemySpawner& spawner) {
    std::erase(activeEnemySpawners, &spawner);
}

void SpawnController::StartSpawningEnemies() {
    OnSpawningStart();

    std::string message = "##### Start Spawning enemies #####\n";
    // Preparing is a pass of its own, so the counts are logged for the whole wave before the first
    // spawner starts.
    for (const Ref<IEnemySpawner>& spawner : EnemySpawners) {
        spawner->PrepareSpawner();
        message += Format("##### Number of {0}s to spawn: {1}\n", spawner->EnemyType(), spawner->EnemiesToSpawnLeft());
    }
    Log::Write(LogLevel::Info, message);

    for (const Ref<IEnemySpawner>& spawner : EnemySpawners) {
        spawner->StartSpawning();
    }
}

void SpawnController::ResumeSpawningEnemies() {
    // A copy, because a spawner that has nothing left leaves the list at once.
    for (const Ref<IEnemySpawner>& spawner : std::vector(activeEnemySpawners)) {
        spawner->ResumeSpawning();
    }
}

void SpawnController::PauseSpawningEnemies() {
    for (const Ref<IEnemySpawner>& spawner : EnemySpawners) {
        spawner->PauseSpawning();
    }
}

void SpawnController::Exchange(Stream& stream) {
    stream.Value(hasBeenEnabled, this, &SpawnController::SetHasBeenEnabled);
}

} // namespace Halvesk
