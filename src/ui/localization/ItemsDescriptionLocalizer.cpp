/*
 * Maps an item's key to its name and description in the string tables. Both lookups go through
 * TextsOf, which hands out references to the static table fields, not copies.
 */
#include "ui/localization/ItemsDescriptionLocalizer.h"

#include "ui/localization/LocalizedStringsCore.h"
#include "ui/localization/LocalizedStringsQF.h"

namespace Halvesk {

namespace {

// The references outlive this struct, since they point to static strings. That is why the getters
// may return them from a temporary.
struct ItemTexts {
    const std::string& name;
    const std::string& description;
};

// For Bow_SteelDefender the macro makes a case that returns lbBow_SteelDefender and
// dspBow_SteelDefender. A new item needs its line here and both fields under those names.
ItemTexts TextsOf(EquipmentItemKey key) {
    // The fields are named after the keys.
#define HALVESK_ITEM(item)                                                                                             \
    case EquipmentItemKey::item: return { LocalizedStringsQF::lb##item, LocalizedStringsQF::dsp##item                  \
        }
    switch (key) {
        HALVESK_ITEM(Bow_WoodenBow_Default);
        HALVESK_ITEM(Bow_SteelDefender);
        HALVESK_ITEM(Bow_NaturesCall);
        HALVESK_ITEM(Bow_BowOfAlliance);
        HALVESK_ITEM(Helmet_Barbuta_default);
        HALVESK_ITEM(Helmet_ArchersHelmet);
        HALVESK_ITEM(Helmet_GiftOfTheSea);
        HALVESK_ITEM(Helmet_HelmetOfAncestors);
        HALVESK_ITEM(Helmet_GriffinHelmet);
        HALVESK_ITEM(Set_ForestGuardian);
        HALVESK_ITEM(Set_OrcHunter);
        HALVESK_ITEM(Set_HolySet);
        HALVESK_ITEM(Set_FrozenTouch);
        HALVESK_ITEM(Set_BreathOfTheShadow);
        HALVESK_ITEM(Set_CruelRevenge);
    }
#undef HALVESK_ITEM
    // Reached by a key without a case above, as the switch has no default.
    return {LocalizedStringsCore::lbError, LocalizedStringsCore::lbError};
}

} // namespace

const std::string& ItemsDescriptionLocalizer::GetItemName(EquipmentItemKey itemKey) {
    return TextsOf(itemKey).name;
}

const std::string& ItemsDescriptionLocalizer::GetItemDescription(EquipmentItemKey itemKey) {
    return TextsOf(itemKey).description;
}

} // namespace Halvesk
