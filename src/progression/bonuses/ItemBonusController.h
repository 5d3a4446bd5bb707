#pragma once

#include "archery/spells/AbilityType.h"
#include "progression/bonuses/ItemBonusType.h"

namespace Halvesk {

/// Draws a number in 0..99 and succeeds if it is at most the chance, so even a chance of 0 wins once in a hundred.
bool DrawPercentChance(int chance);

/// The bonuses of the worn items, and the draws that the rules make against them.
class ItemBonusController {
public:
    static void AddBonus(ItemBonusType itemBonusType, int multiplier, int chance, AbilityType ability);
    static void ClearAllBonuses();

    /// The product of the multipliers whose draws succeed; 1 if none does.
    static int GetBonusMultiplier(ItemBonusType itemBonusType);
    /// The last spell whose draw succeeds, or None.
    static AbilityType GetSpellCast(ItemBonusType itemBonusType);
    /// One draw against the sum of the chances.
    static bool IsBonusDrawn(ItemBonusType itemBonusType);
    static int CalculateSumOfChances(ItemBonusType itemBonusType);
};

} // namespace Halvesk
