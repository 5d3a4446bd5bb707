#pragma once

#include "platform/scene/Component.h"
#include "progression/equipment/EquipmentItemKey.h"

namespace Halvesk {

/// Marks its object, which carries one MeshRenderer, as the model of a helmet.
class HelmetModelInfo : public Component {
public:
    EquipmentItemKey equipmentItemKey = DefaultHelmet;

    void ShowModel() { Object().SetActive(true); }
    void HideModel() { Object().SetActive(false); }
};

} // namespace Halvesk
