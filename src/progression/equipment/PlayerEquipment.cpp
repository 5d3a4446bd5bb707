/*
 * Keeps the player's gold, bought items and worn equipment in static caches in front of storage.
 * Gold won in a match goes into the cache alone, and SaveGold writes it when the active wave
 * changes or the game finishes; purchases and worn names are written at once. Gold and purchases
 * go to local storage, and to the cloud as well while it is in use. The worn names decide which of
 * the catalogue's bonuses are handed to ItemBonusController.
 */
#include "progression/equipment/PlayerEquipment.h"

#include "coop/match/WaveMatchController.h"
#include "coop/waves/WavesController.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "progression/bonuses/ItemBonusController.h"
#include "progression/bonuses/ItemsWithBonuses.h"
#include "progression/gold/GoldDropController.h"
#include "progression/storage/LocalStorageController.h"
#include "progression/storage/OculusCloudStorage2Controller.h"
#include "progression/storage/SaturatedSum.h"
#include "progression/storage/TypedPrefs.h"

#include <stdexcept>

namespace Halvesk {
namespace {

// Choices are stored under these keys; with a changed key the old choice would not be found and
// the default item would be worn.
constexpr std::string_view playerBowKey = "PlayerBow";
constexpr std::string_view playerHelmetKey = "PlayerHelmet";
constexpr std::string_view previousBowKey = "PreviousBow";
constexpr std::string_view previousHelmetKey = "PreviousHelmet";

} // namespace

void PlayerEquipment::SetCachedPlayerGold(int gold) {
    cachedPlayerGold = gold;
    // Raised on each call, even if the balance is the same as before.
    OnPlayerGoldChange(gold);
}

int PlayerEquipment::Gold() {
    return OculusCloudStorage2Controller::IsInUse() ? OculusCloudStorage2Controller::Gold()
                                                    : LocalStorageController::Gold();
}

void PlayerEquipment::SetGold(int gold) {
    if (OculusCloudStorage2Controller::IsInUse()) {
        OculusCloudStorage2Controller::SetGold(gold);
    }
    // Written even while the cloud is in use, so that Gold finds the balance here when the cloud
    // is not.
    LocalStorageController::SetGold(gold);
    SetCachedPlayerGold(gold);
}

void PlayerEquipment::SaveGold() {
    // Gold won in arcade mode is not stored. Otherwise only a difference is written: with 100
    // stored and 130 cached the first call writes 130, and a second one writes nothing.
    if (!SettingsUtility::IsArcadeModeEnabled() && Gold() != cachedPlayerGold) {
        SetGold(cachedPlayerGold);
    }
}

bool PlayerEquipment::GetIsItemBought(std::string_view itemName) {
    const std::optional<EquipmentItemKey> key = ParseEnum<EquipmentItemKey>(itemName);
    if (!key) {
        throw std::invalid_argument(fmt::format("There is no item named \"{}\"", itemName));
    }
    // The defaults count as bought whatever the map says. Any other item without an entry is added
    // as not bought.
    return IsDefaultItem(itemName) || BoughtItems[*key];
}

void PlayerEquipment::SetIsItemBought(EquipmentItemKey itemKey, bool isBought) {
    // Only a purchase reaches storage; passing false changes the cache alone.
    if (isBought) {
        if (OculusCloudStorage2Controller::IsInUse()) {
            OculusCloudStorage2Controller::AddEquipmentItem(itemKey);
        }
        LocalStorageController::AddEquipmentItem(itemKey);
    }
    SetIsItemBoughtCached(itemKey, isBought);
}

void PlayerEquipment::InitEquipmentWithDefaults() {
    for (const auto& item : Enumerators<EquipmentItemKey>()) {
        // try_emplace leaves existing entries alone, so items already marked as bought stay so.
        BoughtItems.try_emplace(item.value, false);
    }
}

bool PlayerEquipment::IsDefaultItem(std::string_view itemName) {
    return itemName == EnumName(DefaultBow) || itemName == EnumName(DefaultHelmet);
}

EquipmentItemType PlayerEquipment::GetEquipmentTypeFromEquipmentKey(EquipmentItemKey key) {
    const std::string_view name = EnumName(key);
    // Set_HolySet gives BowAndHelmet and Helmet_GriffinHelmet gives Helmet; a name with neither
    // prefix counts as a bow.
    if (name.starts_with("Set_")) {
        return EquipmentItemType::BowAndHelmet;
    }
    return name.starts_with("Helmet_") ? EquipmentItemType::Helmet : EquipmentItemType::Bow;
}

std::string PlayerEquipment::EquipedBowName() {
    if (cachedBowName.empty()) {
        // A default found this way is cached but not written to storage.
        cachedBowName = TypedPrefs::GetString(playerBowKey, EnumName(DefaultBow));
    }
    return cachedBowName;
}

void PlayerEquipment::SetEquipedBowName(std::string_view name) {
    TypedPrefs::SetString(playerBowKey, name);
    cachedBowName = name;
}

std::string PlayerEquipment::EquipedHelmetName() {
    if (cachedHelmetName.empty()) {
        cachedHelmetName = TypedPrefs::GetString(playerHelmetKey, EnumName(DefaultHelmet));
    }
    return cachedHelmetName;
}

void PlayerEquipment::SetEquipedHelmetName(std::string_view name) {
    TypedPrefs::SetString(playerHelmetKey, name);
    cachedHelmetName = name;
}

std::string PlayerEquipment::PreviousEquipedBow() {
    return TypedPrefs::GetString(previousBowKey, EnumName(DefaultBow));
}

void PlayerEquipment::SetPreviousEquipedBow(std::string_view name) {
    TypedPrefs::SetString(previousBowKey, name);
}

std::string PlayerEquipment::PreviousEquipedHelmet() {
    return TypedPrefs::GetString(previousHelmetKey, EnumName(DefaultHelmet));
}

void PlayerEquipment::SetPreviousEquipedHelmet(std::string_view name) {
    TypedPrefs::SetString(previousHelmetKey, name);
}

void PlayerEquipment::SetIsItemUsed(EquipmentItemType equipmentItemType, EquipmentItemKey equipmentItemKey) {
    const std::string_view name = EnumName(equipmentItemKey);
    switch (equipmentItemType) {
    case EquipmentItemType::Helmet:
        SetEquipedHelmetName(name);
        // If Set_OrcHunter is worn and Bow_SteelDefender was the last single bow, choosing
        // Helmet_GriffinHelmet brings back Bow_SteelDefender and records the helmet as the last
        // single one. Without this step the bow would keep the set's name.
        SetEquipedBowName(PreviousEquipedBow());
        SetPreviousEquipedHelmet(name);
        break;
    case EquipmentItemType::Bow:
        SetEquipedBowName(name);
        SetEquipedHelmetName(PreviousEquipedHelmet());
        SetPreviousEquipedBow(name);
        break;
    case EquipmentItemType::BowAndHelmet:
        // The previous choices are left alone, so that a single item chosen later can still bring
        // back the other half.
        SetEquipedBowName(name);
        SetEquipedHelmetName(name);
        break;
    }
}

bool PlayerEquipment::GetIsItemUsed(EquipmentItemType equipmentItemType, EquipmentItemKey equipmentItemKey) {
    const std::string_view name = EnumName(equipmentItemKey);
    // A set writes its name to both halves, so comparing the helmet's name is enough for it.
    const bool isUsed = name == (equipmentItemType == EquipmentItemType::Bow ? EquipedBowName() : EquipedHelmetName());
    // An item that is worn but not bought is only logged; the answer stays true.
    if (isUsed && !GetIsItemBought(name)) {
        Log::Error("The player did not bought currently possesed bow {}", name);
    }
    return isUsed;
}

void PlayerEquipment::ClearCachedBowAndHelmet() {
    // Empty names make the next getters read storage again, which drops names that were put into
    // the caches alone.
    cachedBowName.clear();
    cachedHelmetName.clear();
    ItemBonusController::ClearAllBonuses();
}

void PlayerEquipment::SetEquippedItemsBonuses(const ItemsWithBonuses& itemBonusesList) {
    // AddBonus only appends, so without this a second call would count each bonus twice.
    ItemBonusController::ClearAllBonuses();
    for (const ItemWithBonuses& item : itemBonusesList.ItemsWithBonusesList) {
        const std::string_view name = EnumName(item.equipmentItemKey);
        // A set matches both names, but its entry is visited once, so its bonuses are added once.
        if (name != EquipedBowName() && name != EquipedHelmetName()) {
            continue;
        }
        for (const ItemBonus& bonus : item.ItemBonuses) {
            ItemBonusController::AddBonus(bonus.ItemBonusType, bonus.Multiplier, bonus.Chance, bonus.abilityType);
        }
    }
}

void PlayerEquipment::Awake() {
    // The handlers are added only by the component that stays; a second one would count each gold
    // drop twice.
    if (StayForTheProcess()) {
        GoldDropController::OnPlayerGetGold.Add(this, &PlayerEquipment::GiveGoldToPlayer);
        WavesController::OnActiveWaveIndexChange.Add(this, &PlayerEquipment::GiveGoldOnWaveEnd);
        WaveMatchController::OnGameFinished.Add(this, SaveGold);
    }
}

void PlayerEquipment::GiveGoldToPlayer(int amountOfGold, const Vector3& /*position*/) {
    // Changes the cache and tells the listeners; storage follows at the next SaveGold.
    SetCachedPlayerGold(SaturatedSum(cachedPlayerGold, amountOfGold));
}

std::vector<EquipmentItemKey> PlayerEquipment::KeysOfType(EquipmentItemType type) {
    std::vector<EquipmentItemKey> keys;
    // The keys come out in the order of the enum.
    for (const auto& item : Enumerators<EquipmentItemKey>()) {
        if (GetEquipmentTypeFromEquipmentKey(item.value) == type) {
            keys.push_back(item.value);
        }
    }
    return keys;
}

} // namespace Halvesk
