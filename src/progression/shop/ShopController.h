#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class EquipmentChangesManager;
class InfoWindowController;
class ShopItemsController;
class Text;

/// The shop's buttons, and the rules for buying and wearing.
class ShopController : public Component {
public:
    Ref<ShopItemsController> shopItemsController;
    Ref<EquipmentChangesManager> equipmentChangesManager;
    Ref<InfoWindowController> infoWindowController;
    Ref<SceneObject> useButton;
    Ref<SceneObject> buyButton;
    Ref<SceneObject> boughtMark;
    /// Says that the item is worn.
    Ref<SceneObject> currentBowSelection;
    Ref<Text> boughtText;
    Ref<Text> playerGold;

    /// What is bought is put on at once.
    void BuyItem();
    void UseItem();
    void GoToNextItem();
    void GoToPreviousItem();
    void RefreshShopButtonsInfo();
    void UpdatePlayerGoldInShopInfoBoard(int gold);

private:
    void Enabled() override;
};

} // namespace Halvesk
