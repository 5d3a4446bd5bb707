#pragma once

#include "enemies/identity/EnemyPoolType.h"
#include "platform/scene/Template.h"

#include <vector>

namespace Halvesk {

struct EnemyData {
    Template enemyPrefab; ///< The networked pool knows it by its name.
    EnemyPoolType enemyPoolType{};
};

/// The catalogue from which spawners take their templates.
struct EnemiesData {
    std::vector<EnemyData> enemies;

    /// The first entry of that type, or null.
    const EnemyData* Find(EnemyPoolType type) const;
};

} // namespace Halvesk
