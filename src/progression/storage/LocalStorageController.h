#pragma once

#include "progression/equipment/EquipmentItemKey.h"

namespace Halvesk {

/// The player's progress in the preferences, which get every write.
class LocalStorageController {
public:
    static int Experience();
    static void SetExperience(int experience);
    static int Gold();
    static void SetGold(int gold);
    static void AddEquipmentItem(EquipmentItemKey itemKey);

    static bool HasSomethingSaved();
    /// Fills the caches.
    static void Load();
};

} // namespace Halvesk
