#pragma once

#include "coop/waves/WaveRules.h"
#include "enemies/spawning/EnemySpawnDelayCalculator.h"
#include "enemies/spawning/WavesSpawningConditions.h"

// The rules that the wave loop follows on maps with a gate to defend.
namespace Halvesk {

/// A wave is over when all of it has spawned and died. A dragon alone does not hold the next one back.
class SiegeWavesSpawningConditions : public WavesSpawningConditions {
public:
    bool CheckIfWaveSurvived(const std::vector<Ref<EnemyInfo>>& activeEnemies, bool isSpawningDone,
                             bool waitingForNextWave, bool isWaveInitialized) override;
    bool CheckIfShouldStillSpawn() override { return true; }
};

/// The breaks grow with the waves.
class SiegeWaveBreakTimeCalculator : public WaveBreakTimeCalculator {
public:
    float CalculateWaveBreakTime(int waveNumber) override;

private:
    static constexpr float baseTime = 2;
    static constexpr float breakTimeMultiplier = 0.5f;
    static constexpr float maxBrakeTime = 20;
};

/// Enemies follow each other at random intervals.
class SiegeEnemySpawnDelayCalculator : public EnemySpawnDelayCalculator {
public:
    void InitializeSpawnDelayStep(int numberOfOrcsInWave, float minDelay, float maxDelay) override;
    float CalculateSpawnDelayStep() override;

private:
    float minDelayBetweenSpawns = 0;
    float maxDelayBetweenSpawns = 0;
};

} // namespace Halvesk
