#pragma once

#include "enemies/identity/EnemyPoolType.h"
#include "enemies/identity/EnemyType.h"

#include <vector>

namespace Halvesk {

struct EnemyTypeWithProbability {
    EnemyPoolType enemyType{};
    int probabilityFactor = 0;
};

/// What one spawner sends in one wave.
struct EnemyWaveData {
    int enemiesAmount = 0; ///< Before the difficulty scales it.
    std::vector<EnemyTypeWithProbability> enemyTypes;
    float minDelayBetweenSpawns = 0;
    float maxDelayBetweenSpawns = 0;
    EnemyType enemyType = EnemyType::Orc;

    /// Takes the amount and as many of the weighted types as this wave already has.
    void CopyFrom(const EnemyWaveData& other);
};

/// The designed waves of one spawner, in order. There is at least one.
struct WavesDataContainer {
    std::vector<EnemyWaveData> enemyWaveData;
};

} // namespace Halvesk
