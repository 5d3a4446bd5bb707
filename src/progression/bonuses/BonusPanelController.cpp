/*
 * Fills the shop's bonus lines for one item: it blanks the panel, finds the item's entry in the
 * catalogue by its key, and writes one worded line per bonus. The wording joins two lists by bonus
 * type, the component's formatters and the catalogue's translations.
 */
#include "progression/bonuses/BonusPanelController.h"

#include "foundation/game/GameInfo.h"
#include "platform/widgets/Text.h"
#include "progression/bonuses/ItemsWithBonuses.h"
#include "progression/shop/ShopItem.h"

#include <algorithm>

namespace Halvesk {

void BonusPanelController::DisplayBonuses(const ShopItem& shopItem) {
    // Cleared first, so an item without bonuses, or bonuses that are switched off, leaves only the
    // spacer.
    DisableAllPanels();
    if (!GameInfo::IsEquipmentBonusEnabled) {
        return;
    }
    std::size_t line = 0;
    for (const ItemWithBonuses& item : itemBonusList->ItemsWithBonusesList) {
        if (item.equipmentItemKey != shopItem.equipmentItemKey) {
            continue;
        }
        for (const ItemBonus& bonus : item.ItemBonuses) {
            // Three bonuses take texts 0, 1 and 2; at() throws if there are more bonuses than
            // texts.
            Text& text = *bonusesTexts.at(line++);
            text.Object().SetActive(true);
            text.text = Wording(bonus);
            ShowOrnament(true);
        }
    }
}

void BonusPanelController::DisableAllPanels() {
    for (const Ref<Text>& text : bonusesTexts) {
        text->Object().SetActive(false);
    }
    ShowOrnament(false);
}

std::string BonusPanelController::Wording(const ItemBonus& bonus) const {
    // Each bonus type that an item uses must have an entry in both lists, as the results are used
    // directly.
    const auto formatter =
        std::ranges::find(typesWithFormatters, bonus.ItemBonusType, &BonusTypeWithFormatter::itemBonusType);
    const auto translation =
        std::ranges::find(itemBonusList->BonusTranslations, bonus.ItemBonusType, &BonusTranslation::itemBonusType);
    return formatter->BonusFormatter->GetLocalizedBonusName(bonus.Chance, bonus.abilityType, translation->BonusName());
}

void BonusPanelController::ShowOrnament(bool isShown) {
    ornamentImage->SetActive(isShown);
    spacer->SetActive(!isShown);
}

} // namespace Halvesk
