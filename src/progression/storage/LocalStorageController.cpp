/*
 * Keeps experience, gold and bought items under three preference keys and copies them into the
 * caches of PlayerExperience and PlayerEquipment. The setters write only the preferences, while
 * Load goes the other way and fills the caches.
 */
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
    // The whole list is read and written back with one name appended. An item added twice is
    // listed twice, and Load then just marks it as bought.
    Preferences::SetString(itemsKey, Preferences::GetString(itemsKey) + EquipmentTextOf(itemKey));
}

bool LocalStorageController::HasSomethingSaved() {
    // What counts is that a key exists, not its value, so a stored 0 is still progress to migrate
    // to the cloud.
    return Preferences::Has(experienceKey) || Preferences::Has(goldKey) || Preferences::Has(itemsKey);
}

void LocalStorageController::Load() {
    // The defaults go in first, and the stored purchases are laid over them.
    PlayerEquipment::InitEquipmentWithDefaults();
    for (const EquipmentItemKey key : ReadEquipmentText(Preferences::GetString(itemsKey), store)) {
        Log::Info("Loading IsItemBought for : {}", EnumName(key));
        PlayerEquipment::SetIsItemBoughtCached(key, true);
    }
    // An unsound amount is stored as the sound one that it counts as, so that it is told of once.
    const auto keepSound = [](std::string_view key, int sound) {
        // A missing key stays missing. Writing it here would make HasSomethingSaved true for a
        // player who has never saved.
        if (Preferences::Has(key) && Preferences::GetInt(key) != sound) {
            Preferences::SetInt(key, sound);
        }
        return sound;
    };
    PlayerEquipment::SetCachedPlayerGold(keepSound(goldKey, Gold()));
    PlayerExperience::cachedExperience = keepSound(experienceKey, Experience());
}

} // namespace Halvesk
