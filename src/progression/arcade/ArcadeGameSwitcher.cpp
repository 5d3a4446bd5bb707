/*
 * Switches between stored progression and a random arcade loadout. The random choices go into the
 * caches of PlayerEquipment and PlayerSpells, and the equipment is then applied by
 * RefreshEquipmentOnPlayer. Leaving arcade mode clears those caches before anything is reloaded.
 * Initialize picks the mode from the build type, while ToggleArcadeMode flips it during play. In
 * both, the setting is changed first, because the menu adjustments read it back.
 */
#include "progression/arcade/ArcadeGameSwitcher.h"

#include "archery/slots/PlayerSpells.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/math/Random.h"
#include "platform/system/EnumNames.h"
#include "platform/widgets/Toggle.h"
#include "progression/equipment/EquipmentChangesManager.h"
#include "progression/equipment/PlayerEquipment.h"
#include "progression/experience/PlayerExperience.h"
#include "ui/settings/SettingMenuArcadePinner.h"

#include <algorithm>

namespace Halvesk {
namespace {

// The upper ends are included.
constexpr int highestArcadeSpellLevel = 4;
constexpr int lowestArcadePlayerLevel = 21;
constexpr int highestArcadePlayerLevel = 24;

// Starts from the whole enum and removes the exceptions, so a newly added ability joins the arcade
// pool unless it is listed in leftOut.
std::vector<AbilityType> ArcadeSpellPool() {
    constexpr AbilityType leftOut[] = {AbilityType::FireMeteorShower, AbilityType::IcePiercingArrow,
                                       AbilityType::IceBlizzard, AbilityType::OtherBonusDamage, AbilityType::None};
    std::vector<AbilityType> pool;
    for (const auto& spell : Enumerators<AbilityType>()) {
        if (std::ranges::find(leftOut, spell.value) == std::end(leftOut)) {
            pool.push_back(spell.value);
        }
    }
    return pool;
}

void EquipPlayerInRandomBow() {
    const std::vector<EquipmentItemKey> bows = PlayerEquipment::GetAllBowKeys();
    PlayerEquipment::cachedBowName = EnumName(Random.Pick(bows));
}

void EquipPlayerInRandomHelmet() {
    const std::vector<EquipmentItemKey> helmets = PlayerEquipment::GetAllHelmetKeys();
    PlayerEquipment::cachedHelmetName = EnumName(Random.Pick(helmets));
}

} // namespace

void ArcadeGameSwitcher::Initialize() {
    if (!GameInfoCore::isArcadeBuild) {
        SettingsUtility::SetIsArcadeModeEnabled(false);
        SettingsUtility::SetIsUsingLocalServer(false);
        ReloadStoredPlayerProgression();
    } else if (wasArcadeItemsChoosenInThisSession) {
        // A later start in the same session keeps the items and spells already drawn and only puts
        // the cached equipment back on the player.
        RefreshEquipmentOnPlayer();
    } else {
        SettingsUtility::SetIsArcadeModeEnabled(true);
        RandomizePlayerProgression();
        wasArcadeItemsChoosenInThisSession = true;
    }
    // Both adjustments read the arcade setting, so they must follow the branches above.
    AdjustMenuBasedOnBuildType();
    AdjustMenuBasedOnArcadeModeSetting();
}

void ArcadeGameSwitcher::ToggleArcadeMode() {
    SettingsUtility::SetIsArcadeModeEnabled(!SettingsUtility::IsArcadeModeEnabled());
    if (SettingsUtility::IsArcadeModeEnabled()) {
        RandomizePlayerProgression();
    } else {
        ReloadStoredPlayerProgression();
    }
    AdjustMenuBasedOnArcadeModeSetting();
    OnArcadeModeToggle();
}

void ArcadeGameSwitcher::RandomizePlayerProgression() {
    EquipPlayerInRandomEquipment();
    GivePlayerRandomSpells();
}

void ArcadeGameSwitcher::EquipPlayerInRandomEquipment() {
    const auto items = Enumerators<EquipmentItemKey>();
    const auto& item = Random.Pick(items);
    // The drawn name goes into both caches and the wrong half is replaced below. If a bow is
    // drawn, the helmet cache briefly holds the bow's name until EquipPlayerInRandomHelmet
    // overwrites it. The refresh therefore has to wait until the end.
    PlayerEquipment::cachedBowName = item.name;
    PlayerEquipment::cachedHelmetName = item.name;

    // Only a set is both; any other item needs its other half.
    const EquipmentItemType type = PlayerEquipment::GetEquipmentTypeFromEquipmentKey(item.value);
    if (type == EquipmentItemType::Bow) {
        EquipPlayerInRandomHelmet();
    } else if (type == EquipmentItemType::Helmet) {
        EquipPlayerInRandomBow();
    }
    RefreshEquipmentOnPlayer();
}

void ArcadeGameSwitcher::GivePlayerRandomSpells() {
    std::vector<AbilityType> pool = ArcadeSpellPool();
    for (const auto& slot : Enumerators<SlotPostion>()) {
        const AbilityType spell = Random.Pick(pool);
        // A drawn spell leaves the pool, so no two slots get the same one. The pool must hold at
        // least as many spells as there are slots, or a later pick would have nothing to choose
        // from.
        std::erase(pool, spell);
        // The upper bound of Range is exclusive, hence the added one: Range(1, 5) yields levels 1
        // to 4, and the player level below comes from Range(21, 25), which yields 21 to 24.
        PlayerSpells::SetCachedSpellLevel(spell, Random.Range(1, highestArcadeSpellLevel + 1));
        PlayerSpells::SetCachedSpellSlot(slot.value, spell);
    }
    PlayerExperience::LevelOfArcadePlayer = Random.Range(lowestArcadePlayerLevel, highestArcadePlayerLevel + 1);
}

// The order matters: the caches are emptied first, so that listeners reloading the progression do
// not meet arcade values, and the equipment is refreshed last, when the stored state is back.
void ArcadeGameSwitcher::ReloadStoredPlayerProgression() {
    PlayerSpells::ClearCachedSpellsAndSpellsSlots();
    PlayerEquipment::ClearCachedBowAndHelmet();
    OnReloadPlayerProgression();
    InitNonArcadeEquipment();
    RefreshEquipmentOnPlayer();
}

void ArcadeGameSwitcher::InitNonArcadeEquipment() {
    if (GameInfoCore::VRPlatform() == VRSDK::OpenVR) {
        equipmentChangesManager->InitEquip();
    }
}

void ArcadeGameSwitcher::RefreshEquipmentOnPlayer() {
    equipmentChangesManager->ChangeEquipment();
}

void ArcadeGameSwitcher::AdjustMenuBasedOnBuildType() {
    settingMenuArcadePinner->SetSettingsFields(SettingsUtility::IsArcadeModeEnabled());
    // Arcade mode forces these two settings on. Leaving the mode does not restore their former
    // values.
    if (SettingsUtility::IsArcadeModeEnabled()) {
        SettingsUtility::SetIsArrowHandOffseted(true);
        SettingsUtility::SetAreSoundsEnabled(true);
    }
}

// Shows one group of objects and hides the other, then sets the toggle to match, so that it is
// also right when Initialize chose the mode and not the player.
void ArcadeGameSwitcher::AdjustMenuBasedOnArcadeModeSetting() {
    const bool isArcade = SettingsUtility::IsArcadeModeEnabled();
    for (const Ref<SceneObject>& object : objectsEnabledInArcade) {
        object->SetActive(isArcade);
    }
    for (const Ref<SceneObject>& object : objectsDisabledInArcade) {
        object->SetActive(!isArcade);
    }
    ArcadeModeToggle->SetIsOn(isArcade);
}

} // namespace Halvesk
