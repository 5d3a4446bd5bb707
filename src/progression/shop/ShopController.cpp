/*
 * Carries out the shop's buttons on the item that ShopItemsController has on display, so an item
 * must be on display before they are used. Buying marks the item as bought, pays for it and goes
 * on to UseItem, which wears it and refreshes the buttons. Refusals end in the info window and
 * change nothing. The gold board follows PlayerEquipment's gold event.
 */
#include "progression/shop/ShopController.h"

#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "progression/equipment/EquipmentChangesManager.h"
#include "progression/equipment/PlayerEquipment.h"
#include "progression/shop/InfoWindowController.h"
#include "progression/shop/ShopItem.h"
#include "progression/shop/ShopItemsController.h"
#include "progression/storage/SaturatedSum.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {

void ShopController::BuyItem() {
    const ShopItem& item = *shopItemsController->CurrentItem();
    // The balance shown is the one checked and paid from: it holds gold not stored yet.
    const int balance = PlayerEquipment::CachedPlayerGold();
    // A balance equal to the cost is enough: 300 gold buys an item for 300 and leaves 0.
    if (balance < item.cost) {
        infoWindowController->ShowInfoWindow(LocalizedStringsCore::lbNotEnoughGold);
        return;
    }
    // This has to come before UseItem, which turns away an item that is not marked as bought.
    PlayerEquipment::SetIsItemBought(item.equipmentItemKey, true);
    PlayerEquipment::SetCachedPlayerGold(SaturatedSum(balance, -item.cost));
    PlayerEquipment::SaveGold();
    UseItem();
}

void ShopController::UseItem() {
    const ShopItem& item = *shopItemsController->CurrentItem();
    if (!item.IsBought()) {
        infoWindowController->ShowInfoWindow(LocalizedStringsCore::lbYouHaveToBuyIt);
        return;
    }
    PlayerEquipment::SetIsItemUsed(item.equipmentItemType, item.equipmentItemKey);
    Log::Info("current bow: {} previous bow: {}", PlayerEquipment::EquipedBowName(),
              PlayerEquipment::PreviousEquipedBow());
    Log::Info("current helmet: {} previous helmet: {}", PlayerEquipment::EquipedHelmetName(),
              PlayerEquipment::PreviousEquipedHelmet());
    RefreshShopButtonsInfo();
    equipmentChangesManager->ChangeEquipment();
}

void ShopController::GoToNextItem() {
    shopItemsController->ChangeItem(1);
}

// ChangeItem ignores a step that ends below 0, so going back is done by going almost all the way
// round. With 5 items, index 0 gives 0 + 4 = 4, the last, and index 3 gives 7 % 5 = 2.
void ShopController::GoToPreviousItem() {
    shopItemsController->ChangeItem(static_cast<int>(shopItemsController->shopItems.size()) - 1);
}

void ShopController::RefreshShopButtonsInfo() {
    const bool isBought = shopItemsController->CurrentItem()->IsBought();
    const bool isUsed = shopItemsController->CurrentItem()->IsUsed();
    buyButton->SetActive(!isBought);
    boughtMark->SetActive(isBought);
    boughtText->SetEnabled(isBought);
    currentBowSelection->SetActive(isUsed);
    useButton->SetActive(!isUsed);
}

void ShopController::Enabled() {
    // The event tells only of later changes, so the present balance is written here.
    UpdatePlayerGoldInShopInfoBoard(PlayerEquipment::CachedPlayerGold());
    WhileEnabled(PlayerEquipment::OnPlayerGoldChange, &ShopController::UpdatePlayerGoldInShopInfoBoard);
}

void ShopController::UpdatePlayerGoldInShopInfoBoard(int gold) {
    playerGold->text = ToText(gold);
}

} // namespace Halvesk
