/*
 * Stores the purse at the start and later shows the difference, so 120 then and 150 now reads
 * "+30".
 */
#include "ui/match/GoldUI.h"

#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "progression/equipment/PlayerEquipment.h"

namespace Halvesk {

void GoldUI::InitGoldUI() {
    StartingGold = PlayerEquipment::CachedPlayerGold();
}

void GoldUI::DisplayGoldEarnedDuringGame() {
    goldText->text = "+" + ToText(PlayerEquipment::CachedPlayerGold() - StartingGold);
}

} // namespace Halvesk
