#pragma once

#include "content/models/enemies/HumanoidLook.h"
#include "content/models/enemies/motion/HumanoidGraph.h"
#include "enemies/identity/EnemyPoolType.h"

#include <string_view>
#include <vector>

namespace Halvesk {

class Data;

/// One row of data/enemies/humanoids.json.
struct HumanoidKind {
    EnemyPoolType type{};
    HumanoidLook look;
    Tread tread = Tread::Run;
    float pace = 1; ///< A factor on all its motions, and so on its speed.
    float health = 0;
    int gateDamage = 1;
    int minGold = 0;
    int maxGold = 0;
    int goldChance = 0; ///< In percent.
    /// A boss, who resists freezing, survives rocks, turns the horde at forks and can captain a boat.
    bool isChampion = false;

    /// The speed at which that gait's feet do not slide.
    float SpeedOf(const Gait& gait) const { return gait.groundSpeed * look.size * pace; }
    bool IsSkeleton() const { return look.people == HumanoidLook::People::Skeleton; }
};

std::vector<HumanoidKind> LoadHumanoidKinds();

/// What a creature's row of data/enemies/ holds as a humanoid's does: its pool type by its name, its size between
/// those bounds, its pace, health, the gate's damage and gold.
HumanoidKind ReadCreatureRules(std::string_view name, const Data& row, float smallest, float largest);

} // namespace Halvesk
