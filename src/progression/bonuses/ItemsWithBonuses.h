#pragma once

#include "archery/spells/AbilityType.h"
#include "progression/bonuses/ItemBonusType.h"
#include "progression/equipment/EquipmentItemKey.h"

#include <string>
#include <vector>

namespace Halvesk {

struct ItemBonus {
    Halvesk::ItemBonusType ItemBonusType{};
    /// In percent.
    int Chance = 0;
    int Multiplier = 1;
    AbilityType abilityType = AbilityType::None;
};

struct ItemWithBonuses {
    /// As many as the shop has lines for.
    static constexpr std::size_t mostBonuses = 3;

    EquipmentItemKey equipmentItemKey{};
    /// In gold.
    int cost = 0;
    std::vector<ItemBonus> ItemBonuses;
};

/// How the shop words a type of bonus: "{0}" stands for the chance and "{1}" for the spell.
struct BonusTranslation {
    ItemBonusType itemBonusType{};
    std::string bonusNameEn;
    std::string bonusNameZn;
    std::string bonusNameKr;

    /// In the current language.
    std::string BonusName() const;
};

/// The shop's items in the order it shows them, with their prices and bonuses.
struct ItemsWithBonuses {
    std::vector<ItemWithBonuses> ItemsWithBonusesList;
    std::vector<BonusTranslation> BonusTranslations;

    /// Reads data/items.json.
    static ItemsWithBonuses Load();
};

} // namespace Halvesk
