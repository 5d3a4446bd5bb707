#pragma once

#include "progression/bonuses/BonusFormatters.h"
#include "progression/bonuses/ItemBonusType.h"

#include <vector>

namespace Halvesk {

class ShopItem;
class Text;
struct ItemBonus;
struct ItemsWithBonuses;

struct BonusTypeWithFormatter {
    ItemBonusType itemBonusType{};
    Ref<IBonusStringFormatter> BonusFormatter;
};

/// Lists the bonuses of the item that the shop shows, one to a line.
class BonusPanelController : public Component {
public:
    std::vector<BonusTypeWithFormatter> typesWithFormatters;
    const ItemsWithBonuses* itemBonusList = nullptr;
    std::vector<Ref<Text>> bonusesTexts;
    /// The ornament is shown with the list, the spacer without it.
    Ref<SceneObject> ornamentImage;
    Ref<SceneObject> spacer;

    void DisplayBonuses(const ShopItem& shopItem);
    void DisableAllPanels();

private:
    std::string Wording(const ItemBonus& bonus) const;
    void ShowOrnament(bool isShown);
};

} // namespace Halvesk
