#pragma once

#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

namespace Halvesk {

class BonusPanelController;
class ShopController;
class ShopItem;
class Text;

/// The shop's list, of which one item at a time is on display.
class ShopItemsController : public Component {
public:
    Ref<ShopController> shopController;
    Ref<BonusPanelController> bonusPanelController;
    std::vector<Ref<ShopItem>> shopItems;
    Ref<Text> nameText;
    Ref<Text> descriptionText;
    Ref<Text> costText;
    Ref<Text> currentBowNumberText;
    Ref<Text> numberOfItems;

    Ref<ShopItem> CurrentItem() const { return currentItem; }
    /// Wraps round past the end, but not before the start.
    void ChangeItem(int shift);
    void ShowItem(Ref<ShopItem> shopItem);
    /// -1 if there is none.
    int GetIndexOfItem(std::string_view equipmentItemKey) const;
    void SetFreeItemsInShop();
    static bool CheckIfCanSetFreeItemsInShop();

private:
    void Enabled() override;
    void Start() override;

    Ref<ShopItem> currentItem;
    int currentItemNumber = 0;
};

} // namespace Halvesk
