#pragma once

#include "enemies/identity/EnemiesData.h"

#include <vector>

namespace Halvesk {

/// Every enemy that a wave can ask for.
const EnemiesData& EnemyCatalogue();

/// For the networked pool: the enemies, and the axe that they throw.
std::vector<Template> EnemyTemplates();

} // namespace Halvesk
