/*
 * Answers for one shop item whether it is bought or worn, by asking PlayerEquipment each time, and
 * shows or hides its models. Nothing about ownership is kept here, so the answers follow the
 * equipment's own records.
 */
#include "progression/shop/ShopItem.h"

#include "platform/system/EnumNames.h"
#include "progression/equipment/BowModelInfo.h"
#include "progression/equipment/HelmetModelInfo.h"
#include "progression/equipment/PlayerEquipment.h"

namespace Halvesk {

bool ShopItem::IsBought() const {
    return PlayerEquipment::GetIsItemBought(EnumName(equipmentItemKey));
}

bool ShopItem::IsUsed() const {
    return PlayerEquipment::GetIsItemUsed(equipmentItemType, equipmentItemKey);
}

void ShopItem::ShowItemModel() {
    // The tests are by exclusion so that a set passes both and shows helmet and bow. A set
    // therefore needs both model references, and a single item only its own.
    if (equipmentItemType != EquipmentItemType::Bow) {
        helmetModelInfo->ShowModel();
    }
    if (equipmentItemType != EquipmentItemType::Helmet) {
        bowModelInfo->ShowModel();
    }
    if (equipmentItemType == EquipmentItemType::BowAndHelmet) {
        bowModelInfo->Bow->SetPose(bowTransformInSet->WorldPose());
    }
}

void ShopItem::HideItemModel() {
    if (equipmentItemType != EquipmentItemType::Bow) {
        helmetModelInfo->HideModel();
    }
    if (equipmentItemType != EquipmentItemType::Helmet) {
        bowModelInfo->HideModel();
    }
}

} // namespace Halvesk
