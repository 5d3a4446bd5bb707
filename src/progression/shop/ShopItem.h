#pragma once

#include "platform/scene/Component.h"
#include "progression/equipment/EquipmentItemKey.h"

namespace Halvesk {

class BowModelInfo;
class HelmetModelInfo;

/// One item of the shop, with its models on the display.
class ShopItem : public Component {
public:
    EquipmentItemType equipmentItemType = EquipmentItemType::Bow;
    EquipmentItemKey equipmentItemKey = DefaultBow;
    int cost = 0;
    Ref<BowModelInfo> bowModelInfo;
    Ref<HelmetModelInfo> helmetModelInfo;
    /// Where a set's bow stands beside its helmet.
    Ref<SceneObject> bowTransformInSet;

    bool IsBought() const;
    bool IsUsed() const;
    void ShowItemModel();
    void HideItemModel();
};

} // namespace Halvesk
