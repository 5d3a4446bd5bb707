#pragma once

#include "coop/waves/WaveRules.h"
#include "enemies/spawning/EnemySpawnDelayCalculator.h"
#include "enemies/spawning/WavesSpawningConditions.h"

namespace Halvesk {

class PayloadStageController;

/// A stage's wave ends when all its enemies are dead, or when the cart passes the stage's gate.
class PayloadWavesSpawningConditions : public WavesSpawningConditions {
public:
    /// Set by the scene.
    Ref<Halvesk::PayloadStageController> payloadStageController;

    bool CheckIfWaveSurvived(const std::vector<Ref<EnemyInfo>>& activeEnemies, bool isSpawningDone,
                             bool waitingForNextWave, bool isWaveInitialized) override;
    bool CheckIfShouldStillSpawn() override { return false; }
};

/// The same short break after every stage's wave.
class PayloadWaveBreakTimeCalculator : public WaveBreakTimeCalculator {
public:
    float timeToNextWave = 3;

    float CalculateWaveBreakTime(int /*waveNumber*/) override { return timeToNextWave; }
};

/// Enemies come quickly at the start of a stage and ever more slowly towards its end.
class PayloadOrcSpawnTimeDelayCalculator : public EnemySpawnDelayCalculator {
public:
    float CalculateSpawnDelayStep() override;
    void InitializeSpawnDelayStep(int numberOfOrcsInWave, float minDelay, float maxDelay) override;

private:
    float currentDelayBetweenSpawns = 0;
    float spawnDelayStep = 0;
};

/// The next stage's wave waits until the cart has passed the current gate, and none follows the last stage.
class PayloadNextWaveCondition : public Component, public ICanStartNextWaveCondition {
public:
    /// Set by the scene.
    Ref<Halvesk::PayloadStageController> payloadStageController;

    bool CanStartNextWave() override;
};

} // namespace Halvesk
