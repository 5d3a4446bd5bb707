#pragma once

namespace Halvesk {

/// A set is worn as bow and helmet at once.
enum class EquipmentItemType { Bow, Helmet, BowAndHelmet };

/// The items of the shop. Saves and streams carry their names, and a name's first word gives the item's type.
enum class EquipmentItemKey {
    Bow_WoodenBow_Default,
    Bow_SteelDefender,
    Bow_NaturesCall,
    Bow_BowOfAlliance,
    Helmet_Barbuta_default,
    Helmet_ArchersHelmet,
    Helmet_GiftOfTheSea,
    Helmet_HelmetOfAncestors,
    Helmet_GriffinHelmet,
    Set_ForestGuardian,
    Set_OrcHunter,
    Set_HolySet,
    Set_FrozenTouch,
    Set_BreathOfTheShadow,
    Set_CruelRevenge,
};

// Every player owns these.
inline constexpr EquipmentItemKey DefaultBow = EquipmentItemKey::Bow_WoodenBow_Default;
inline constexpr EquipmentItemKey DefaultHelmet = EquipmentItemKey::Helmet_Barbuta_default;

} // namespace Halvesk
