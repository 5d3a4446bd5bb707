/*
 * Decides when a siege wave is over, how long the break lasts and how far apart enemies spawn.
 * InitializeSpawnDelayStep has to come before CalculateSpawnDelayStep, as both bounds are 0 until
 * then.
 */
#include "coop/waves/SiegeRules.h"

#include "enemies/identity/EnemyInfo.h"
#include "platform/math/Random.h"

namespace Halvesk {

bool SiegeWavesSpawningConditions::CheckIfWaveSurvived(const std::vector<Ref<EnemyInfo>>& activeEnemies,
                                                       bool isSpawningDone, bool waitingForNextWave,
                                                       bool isWaveInitialized) {
    // Two dragons, or a dragon with one other enemy, still hold the wave.
    const bool isFieldClear =
        activeEnemies.empty() || (activeEnemies.size() == 1 && activeEnemies.front()->EnemyType() == "Dragon");
    return isSpawningDone && isFieldClear && !waitingForNextWave && isWaveInitialized;
}

float SiegeWaveBreakTimeCalculator::CalculateWaveBreakTime(int waveNumber) {
    // Wave 1 gives 2.5 seconds and wave 10 gives 7; from wave 36 on it stays at 20.
    return Clamp(baseTime + breakTimeMultiplier * static_cast<float>(waveNumber), 1, maxBrakeTime);
}

void SiegeEnemySpawnDelayCalculator::InitializeSpawnDelayStep(int, float minDelay, float maxDelay) {
    minDelayBetweenSpawns = minDelay;
    maxDelayBetweenSpawns = maxDelay;
}

float SiegeEnemySpawnDelayCalculator::CalculateSpawnDelayStep() {
    return Random.Range(minDelayBetweenSpawns, maxDelayBetweenSpawns);
}

} // namespace Halvesk
