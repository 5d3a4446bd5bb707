#include "ui/match/GoldUI.h"

#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "progression/equipment/PlayerEquipment.h"

namespace Halvesk {

void GoldUI::InitGoldUI() {
    StartingGold = PlayerEquipment::cachedPlayerGold;
}

void GoldUI::DisplayGoldEarnedDuringGame() {
    goldText->text = "+" + ToText(PlayerEquipment::cachedPlayerGold - StartingGold);
}

} // namespace Halvesk
