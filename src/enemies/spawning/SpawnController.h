#pragma once

#include "enemies/spawning/IEnemySpawner.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"

#include <memory>
#include <vector>

namespace Halvesk {

/// Starts, pauses and resumes all spawners of a match for the wave loop, and knows when they are done.
class SpawnController : public NetworkedComponent, public SceneService<SpawnController> {
public:
    Event<> OnSpawningStart;

    // Set by the scene.
    std::shared_ptr<WavesDataContainer> wavesDataContainer; ///< Decides how many waves are designed.
    std::vector<Ref<IEnemySpawner>> EnemySpawners;

    /// The running wave's index; past the designed waves, that of the last one.
    int WaveIndexInWavesArray() const;
    /// The place of the running wave in a list of that many entries, of which the last serves all later waves.
    std::size_t CurrentEntryAmong(std::size_t entryCount) const;
    bool IsSpawningDone() const { return activeEnemySpawners.empty(); }

    bool HasBeenEnabled() const { return hasBeenEnabled; }
    void SetHasBeenEnabled(bool value);

    void AddEnemySpawner(IEnemySpawner& spawner);
    void RemoveEnemySpawner(IEnemySpawner& spawner);

    void StartSpawningEnemies();
    void ResumeSpawningEnemies();
    void PauseSpawningEnemies();

private:
    void Enabled() override { hasBeenEnabled = true; }
    void Exchange(Stream& stream) override;

    bool hasBeenEnabled = false;
    std::vector<Ref<IEnemySpawner>> activeEnemySpawners;
};

} // namespace Halvesk
