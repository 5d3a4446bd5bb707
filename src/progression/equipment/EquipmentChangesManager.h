#pragma once

#include "platform/scene/Component.h"

#include <string_view>

namespace Halvesk {

class EquipmentChanger;

/// The equipment on the two hands of the main menu.
class EquipmentChangesManager : public Component {
public:
    Ref<EquipmentChanger> rightEquipmentChanger;
    Ref<EquipmentChanger> leftEquipmentChanger;

    void ChangeBow(std::string_view bowName);
    void ChangeHelmet(std::string_view helmetName);
    void InitEquip();
    /// Shows what PlayerEquipment says is worn.
    void ChangeEquipment();

private:
    void Start() override { ChangeEquipment(); }
};

} // namespace Halvesk
