/*
 * Builds the shop's catalogue from items.json: first the items with their prices and bonuses, then
 * the texts for each bonus type. An entry that breaks a rule is reported through the Data node it
 * came from.
 */
#include "progression/bonuses/ItemsWithBonuses.h"

#include "foundation/settings/InCurrentLanguage.h"
#include "platform/storage/Data.h"
#include "platform/system/Strings.h"

namespace Halvesk {
namespace {

constexpr int largestBonusMultiplier = 10;

ItemBonus ReadItemBonus(const Data& entry) {
    ItemBonus bonus{.ItemBonusType = entry["type"].Enum<ItemBonusType>(), .Chance = entry["chance"].Int(0, 100)};
    // The type decides which further field is read: a spell for SpellCast, none for AxeAvoidance,
    // a multiplier for the rest. What is not read keeps its default, multiplier 1 and no spell.
    if (bonus.ItemBonusType == ItemBonusType::SpellCast) {
        bonus.abilityType = entry["spell"].Enum<AbilityType>();
    } else if (bonus.ItemBonusType != ItemBonusType::AxeAvoidance) {
        bonus.Multiplier = entry["multiplier"].Int(1, largestBonusMultiplier);
    }
    return bonus;
}

ItemWithBonuses ReadShopItem(const Data& entry) {
    ItemWithBonuses item{.equipmentItemKey = entry["item"].Enum<EquipmentItemKey>(), .cost = entry["cost"].Int(0)};
    for (const Data& bonus : entry["bonuses"].Items()) {
        item.ItemBonuses.push_back(ReadItemBonus(bonus));
    }
    if (item.ItemBonuses.size() > ItemWithBonuses::mostBonuses) {
        entry["bonuses"].Fail(Format("at most {0}", ItemWithBonuses::mostBonuses));
    }
    return item;
}

// The check is a complete Load whose result is dropped; only its failures matter.
const DataCheck itemsAreChecked([] { static_cast<void>(ItemsWithBonuses::Load()); });

} // namespace

std::string BonusTranslation::BonusName() const {
    return InCurrentLanguage(bonusNameEn, bonusNameZn, bonusNameKr);
}

ItemsWithBonuses ItemsWithBonuses::Load() {
    const Data file = Data::Load("items.json");
    ItemsWithBonuses catalogue;
    for (const Data& entry : file["items"].Items()) {
        catalogue.ItemsWithBonusesList.push_back(ReadShopItem(entry));
    }
    // The empty test must come first, as the second one reads element 0.
    if (catalogue.ItemsWithBonusesList.empty() || catalogue.ItemsWithBonusesList[0].equipmentItemKey != DefaultBow) {
        file["items"].Fail("a list that starts with " + ToText(DefaultBow));
    }
    // Driven by the enum and not by the file, so a new bonus type needs texts under its own name
    // in all three languages.
    for (const auto& type : Enumerators<ItemBonusType>()) {
        const Data texts = file["bonusTexts"][type.name];
        catalogue.BonusTranslations.push_back(
            {type.value, texts["en"].String(), texts["zh_cn"].String(), texts["kr"].String()});
    }
    return catalogue;
}

} // namespace Halvesk
