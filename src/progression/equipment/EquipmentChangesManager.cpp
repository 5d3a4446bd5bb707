/*
 * Passes equipment changes on to both hands of the main menu, and at start shows what is worn.
 */
#include "progression/equipment/EquipmentChangesManager.h"

#include "progression/equipment/EquipmentChanger.h"
#include "progression/equipment/PlayerEquipment.h"

namespace Halvesk {

void EquipmentChangesManager::ChangeBow(std::string_view bowName) {
    leftEquipmentChanger->ChangeBow(bowName);
    rightEquipmentChanger->ChangeBow(bowName);
}

void EquipmentChangesManager::ChangeHelmet(std::string_view helmetName) {
    leftEquipmentChanger->ChangeHelmet(helmetName);
    rightEquipmentChanger->ChangeHelmet(helmetName);
}

void EquipmentChangesManager::InitEquip() {
    leftEquipmentChanger->InitEquip();
    rightEquipmentChanger->InitEquip();
}

// Uses the changers' Change methods and not their setters, so the models are refreshed even for
// the same name, and the names the changers remember stay as they were.
void EquipmentChangesManager::ChangeEquipment() {
    ChangeBow(PlayerEquipment::EquipedBowName());
    ChangeHelmet(PlayerEquipment::EquipedHelmetName());
}

} // namespace Halvesk
