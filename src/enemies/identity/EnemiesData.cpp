/*
 * Finds an entry by its type; the pointer holds only until the vector changes.
 */
#include "enemies/identity/EnemiesData.h"

#include <algorithm>

namespace Halvesk {

const EnemyData* EnemiesData::Find(EnemyPoolType type) const {
    const auto found = std::ranges::find(enemies, type, &EnemyData::enemyPoolType);
    return found == enemies.end() ? nullptr : &*found;
}

} // namespace Halvesk
