/*
 * Steps through the shop's items and fills the display for the current one. Start picks the
 * default bow, ChangeItem moves on from there, and both end in ShowItem. The index must be set
 * before ShowItem, which writes it to the counter.
 */
#include "progression/shop/ShopItemsController.h"

#include "foundation/game/GameInfo.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "progression/bonuses/BonusPanelController.h"
#include "progression/shop/ShopController.h"
#include "progression/shop/ShopItem.h"
#include "ui/localization/ItemsDescriptionLocalizer.h"

namespace Halvesk {

void ShopItemsController::ChangeItem(int shift) {
    const int number = currentItemNumber + shift;
    if (number >= 0) {
        // The remainder brings a step past the end back to the start, and needs a list that is not
        // empty.
        currentItemNumber = number % static_cast<int>(shopItems.size());
        ShowItem(shopItems[currentItemNumber]);
    }
}

void ShopItemsController::ShowItem(Ref<ShopItem> shopItem) {
    // The old models are hidden before currentItem is replaced, since afterwards nothing here
    // would lead to them. Showing the same item again hides and shows it.
    if (currentItem) {
        currentItem->HideItemModel();
    }
    currentItem = shopItem;
    currentItem->ShowItemModel();
    nameText->text = ItemsDescriptionLocalizer::GetItemName(currentItem->equipmentItemKey);
    descriptionText->text = ItemsDescriptionLocalizer::GetItemDescription(currentItem->equipmentItemKey);
    bonusPanelController->DisplayBonuses(*currentItem);
    costText->text = ToText(currentItem->cost);
    currentBowNumberText->text = ToText(currentItemNumber + 1);
    // The buttons read CurrentItem, so this must follow the assignment above.
    shopController->RefreshShopButtonsInfo();
}

int ShopItemsController::GetIndexOfItem(std::string_view equipmentItemKey) const {
    for (int index = 0; index < std::ssize(shopItems); ++index) {
        if (EnumName(shopItems[index]->equipmentItemKey) == equipmentItemKey) {
            return index;
        }
    }
    return -1;
}

// At a cost of 0 BuyItem takes no gold, but an item still has to be bought before it can be worn.
void ShopItemsController::SetFreeItemsInShop() {
    for (const Ref<ShopItem>& item : shopItems) {
        item->cost = 0;
    }
}

bool ShopItemsController::CheckIfCanSetFreeItemsInShop() {
    return GameInfo::isFreeItemsInShop;
}

void ShopItemsController::Enabled() {
    // Empty until Start has shown the first item.
    if (currentItem) {
        ShowItem(currentItem);
    }
}

void ShopItemsController::Start() {
    numberOfItems->text = "/" + ToText(shopItems.size());
    currentItemNumber = GetIndexOfItem(EnumName(DefaultBow));
    // The default bow must be in the list: an index of -1 makes at() throw.
    ShowItem(shopItems.at(currentItemNumber));
    if (CheckIfCanSetFreeItemsInShop()) {
        SetFreeItemsInShop();
    }
}

} // namespace Halvesk
