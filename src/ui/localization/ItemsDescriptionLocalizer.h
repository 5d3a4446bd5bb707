#pragma once

#include "progression/equipment/EquipmentItemKey.h"

#include <string>

namespace Halvesk {

/// The shop's items in the current language. A key that names no item gives the error text.
class ItemsDescriptionLocalizer {
public:
    static const std::string& GetItemName(EquipmentItemKey itemKey);
    static const std::string& GetItemDescription(EquipmentItemKey itemKey);
};

} // namespace Halvesk
