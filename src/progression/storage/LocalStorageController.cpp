#include "progression/storage/LocalStorageController.h"

#include "platform/storage/Preferences.h"
#include "platform/system/Log.h"
#include "progression/equipment/PlayerEquipment.h"
#include "progression/experience/PlayerExperience.h"
#include "progression/storage/StoredProgress.h"

namespace Halvesk {
namespace {

constexpr std::string_view experienceKey = "PlayerExperienceKey";
constexpr std::string_view goldKey = "PlayerGoldKey";
constexpr std::string_view itemsKey = "PlayerItemsKey";
constexpr std::string_view store = "the preferences";

} // namespace

int LocalStorageController::Experience() {
    return SoundAmount(Preferences::GetInt(experienceKey), store, experienceKey);
}

void LocalStorageController::SetExperience(int experience) {
    Preferences::SetInt(experienceKey, experience);
}

int LocalStorageController::Gold() {
    return SoundAmount(Preferences::GetInt(goldKey), store, goldKey);
}

void LocalStorageController::SetGold(int gold) {
    Preferences::SetInt(goldKey, gold);
}

void LocalStorageController::AddEquipmentItem(EquipmentItemKey itemKey) {
    Preferences::SetString(itemsKey, Preferences::GetString(itemsKey) + EquipmentTextOf(itemKey));
}

bool LocalStorageController::HasSomethingSaved() {
    return Preferences::Has(experienceKey) || Preferences::Has(goldKey) || Preferences::Has(itemsKey);
}

void LocalStorageController::Load() {
    PlayerEquipment::InitEquipmentWithDefaults();
    for (const EquipmentItemKey key : ReadEquipmentText(Preferences::GetString(itemsKey), store)) {
        Log::Info("Loading IsItemBought for : {}", EnumName(key));
        PlayerEquipment::SetIsItemBoughtCached(key, true);
    }
    PlayerEquipment::SetCachedPlayerGold(Gold());
    PlayerExperience::cachedExperience = Experience();
}

} // namespace Halvesk
