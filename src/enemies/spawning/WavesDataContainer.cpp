/*
 * Copies one wave's settings over another's without resizing its list of types.
 */
#include "enemies/spawning/WavesDataContainer.h"

#include <algorithm>

namespace Halvesk {

void EnemyWaveData::CopyFrom(const EnemyWaveData& other) {
    enemiesAmount = other.enemiesAmount;
    // With three types here and two there, the third keeps its old value. The delays and the
    // single enemy type stay untouched too.
    std::copy_n(other.enemyTypes.begin(), std::min(enemyTypes.size(), other.enemyTypes.size()), enemyTypes.begin());
}

} // namespace Halvesk
