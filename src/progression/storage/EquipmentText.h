#pragma once

#include "platform/system/Strings.h"
#include "progression/equipment/EquipmentItemKey.h"

#include <set>

namespace Halvesk {

/// How both stores list a bought item: its name and a comma.
inline std::string EquipmentTextOf(EquipmentItemKey key) {
    return ToText(key) + ',';
}

/// Whatever is no item's name is skipped.
inline std::set<EquipmentItemKey> ReadEquipmentText(std::string_view text) {
    std::set<EquipmentItemKey> keys;
    for (const std::string& piece : Split(text, ',')) {
        if (const std::optional<EquipmentItemKey> key = ParseEnum<EquipmentItemKey>(piece)) {
            keys.insert(*key);
        }
    }
    return keys;
}

} // namespace Halvesk
