/*
 * Turns the amounts and item texts of a store into values that the game can use. SoundAmount
 * limits numbers, while EquipmentTextOf and ReadEquipmentText write and read the same comma-ended
 * list.
 */
#include "progression/storage/StoredProgress.h"

#include "platform/system/Log.h"
#include "platform/system/Strings.h"

#include <algorithm>

namespace Halvesk {

int SoundAmount(int amount, std::string_view store, std::string_view value) {
    // With the limit of 1'000'000'000, -5 becomes 0 and 2'000'000'000 becomes 1'000'000'000, while
    // 700 passes without a warning.
    const int sound = std::clamp(amount, 0, mostExperienceOrGold);
    if (sound != amount) {
        Log::Warning("{}: {} {} cannot be right, so it counts as {}", store, value, amount, sound);
    }
    return sound;
}

std::string EquipmentTextOf(EquipmentItemKey key) {
    return ToText(key) + ',';
}

std::set<EquipmentItemKey> ReadEquipmentText(std::string_view text, std::string_view store) {
    // A set, so an item that the text names twice counts once.
    std::set<EquipmentItemKey> keys;
    for (const std::string& piece : Split(text, ',')) {
        if (const std::optional<EquipmentItemKey> key = ParseEnum<EquipmentItemKey>(piece)) {
            keys.insert(*key);
        } else if (!piece.empty()) {
            Log::Warning("{}: the bought items name \"{}\", which is no item, so it is left out", store,
                         Printable(piece));
        }
    }
    return keys;
}

} // namespace Halvesk
