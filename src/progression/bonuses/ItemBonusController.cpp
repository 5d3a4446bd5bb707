/*
 * Holds the bonuses in force, grouped by type, and draws against them when the rules ask. Bonuses
 * are added one by one and stay until they are cleared; each query makes fresh draws, so two equal
 * calls can differ.
 */
#include "progression/bonuses/ItemBonusController.h"

#include "platform/math/Random.h"

#include <map>
#include <vector>

namespace Halvesk {
namespace {

struct BonusData {
    int Multiplier;
    int Chance;
    Halvesk::AbilityType AbilityType;
};

// Static, so all callers share one table. Looking up a type that has no bonuses adds an empty
// list, which the loops below treat as no bonus.
std::map<ItemBonusType, std::vector<BonusData>> currentBonuses;

} // namespace

bool DrawPercentChance(int chance) {
    return Random.Range(0, 100) <= chance;
}

void ItemBonusController::AddBonus(ItemBonusType itemBonusType, int multiplier, int chance, AbilityType ability) {
    currentBonuses[itemBonusType].push_back({multiplier, chance, ability});
}

void ItemBonusController::ClearAllBonuses() {
    currentBonuses.clear();
}

int ItemBonusController::GetBonusMultiplier(ItemBonusType itemBonusType) {
    int multiplier = 1;
    for (const BonusData& bonus : currentBonuses[itemBonusType]) {
        if (DrawPercentChance(bonus.Chance)) {
            // Each bonus is drawn on its own: with multipliers 2 and 3 the result is 1, 2, 3 or 6.
            multiplier *= bonus.Multiplier;
        }
    }
    return multiplier;
}

AbilityType ItemBonusController::GetSpellCast(ItemBonusType itemBonusType) {
    AbilityType spell = AbilityType::None;
    for (const BonusData& bonus : currentBonuses[itemBonusType]) {
        if (bonus.AbilityType != AbilityType::None && DrawPercentChance(bonus.Chance)) {
            spell = bonus.AbilityType;
        }
    }
    return spell;
}

bool ItemBonusController::IsBonusDrawn(ItemBonusType itemBonusType) {
    // The sum is not capped: chances of 60 and 50 give 110, which succeeds on every draw.
    return DrawPercentChance(CalculateSumOfChances(itemBonusType));
}

int ItemBonusController::CalculateSumOfChances(ItemBonusType itemBonusType) {
    int sum = 0;
    for (const BonusData& bonus : currentBonuses[itemBonusType]) {
        sum += bonus.Chance;
    }
    return sum;
}

} // namespace Halvesk
