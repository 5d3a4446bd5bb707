/*
 * Builds the shop board and its message window, and hands the controllers the texts, buttons and
 * marks that they work with. ShopController takes the presses, while ShopItemsController holds the
 * texts of the item on view. The two refer to each other and are linked before any part is added.
 * Each helper cuts its strip off the board it is given, so the order of calls is also the layout.
 */
#include "content/windows/shop/ShopWindow.h"

#include "content/Builds.h"
#include "content/windows/Icons.h"
#include "content/windows/WindowKit.h"
#include "progression/bonuses/BonusPanelController.h"
#include "progression/shop/InfoWindowController.h"
#include "progression/shop/ShopController.h"
#include "progression/shop/ShopItemsController.h"

namespace Halvesk {
namespace {

// Also sizes the collider behind the message window, so that a change here reaches both.
constexpr Vector2 shopBoardSize{960, 900};
constexpr Color bonusInk = Color::Hex(0x23613A);

/// A caption, a coin and the number that it returns.
Text& AddSumOfGold(Area area, const Caption& caption) {
    AddPlate(area);
    area = area.Inset(18, 8);
    AddLabel(area.CutLeft(170, 0), caption, {.align = TextAlign::Left, .color = Kit::FadedInk});
    // As wide as the row is high, which gives the coin a square place. The number gets what the
    // two cuts leave.
    AddIcon(area.CutRight(area.Size().y, 10), Icons::Coin(), Colors::White);
    return AddLabel(area, {}, {.size = Kit::LargeText, .align = TextAlign::Right});
}

// Needs shop.shopItemsController to be set already. Both arrows are cut off before the name is
// added, so the name is laid out between them.
void AddItemHeading(Area row, ShopController& shop) {
    ShopItemsController& items = *shop.shopItemsController;
    AddIconButton(row.CutLeft(Kit::ButtonHeight), "PreviousItem", Icons::ArrowLeft())
        .OnPress(shop, &ShopController::GoToPreviousItem);
    AddIconButton(row.CutRight(Kit::ButtonHeight), "NextItem", Icons::ArrowRight())
        .OnPress(shop, &ShopController::GoToNextItem);
    items.nameText = AddLabel(row, {}, {.size = Kit::LargeText, .typeface = Typeface::Title});
}

void AddItemNumber(const Area& row, ShopItemsController& items) {
    // The halves touch and their texts align towards the shared edge, so both numbers grow
    // outwards from the middle.
    const std::vector<Area> halves = row.Columns(2, 0);
    items.currentBowNumberText = AddLabel(halves[0], {}, {Kit::SmallText, TextAlign::Right, Kit::FadedInk});
    items.numberOfItems = AddLabel(halves[1], {}, {Kit::SmallText, TextAlign::Left, Kit::FadedInk});
}

BonusPanelController& AddBonusPanel(const Area& area) {
    auto& panel = area.Object().Add<BonusPanelController>();
    panel.itemBonusList = &ItemsCatalogue();
    // Both formatters are components of the panel's own object, and the list below only refers to
    // them.
    const Ref<IBonusStringFormatter> standard = area.Object().Add<StandardBonusFormatter>();
    const Ref<IBonusStringFormatter> spellCast = area.Object().Add<SpellCastBonusFormatter>();
    // Gives every bonus type an entry: SpellCast gets its own formatter and any other type, a
    // newly added one too, gets the standard one.
    for (const auto& type : Enumerators<ItemBonusType>()) {
        panel.typesWithFormatters.push_back(
            {type.value, type.value == ItemBonusType::SpellCast ? spellCast : standard});
    }

    const Area ornament = area.Group("Ornament");
    AddPlate(ornament, bonusInk.WithAlpha(0.1f));
    AddPlate(ornament, bonusInk.WithAlpha(0.5f)).frameWidth = 2;
    panel.ornamentImage = ornament.Object();
    const Area spacer = area.Group("Spacer");
    AddLabel(spacer, &ExtraText("lbNoBonuses"), {.color = Kit::FadedInk});
    panel.spacer = spacer.Object();
    // One line for each bonus that an item can have at most, so the controller never needs to add
    // texts.
    for (const Area& line : area.Inset(20, 10).Rows(ItemWithBonuses::mostBonuses, 0)) {
        panel.bonusesTexts.emplace_back(AddLabel(line, {}, {.color = bonusInk}));
    }
    return panel;
}

/// A tick and a word, in the place of the button that they replace.
Text& AddShopMark(const Area& mark, const Caption& caption) {
    Area row = mark.Narrowed(250);
    AddIcon(row.CutLeft(48), Icons::Tick(), bonusInk);
    return AddLabel(row, caption, {.align = TextAlign::Left, .color = bonusInk});
}

void AddShopButtons(Area& board, ShopController& shop) {
    const std::vector<Area> places = CutButtonRow(board, 2);
    shop.buyButton = AddButton(places[0], "Buy", &CoreTexts::btBuy, ButtonLook::Primary)
                         .OnPress(shop, &ShopController::BuyItem)
                         .object;
    shop.useButton = AddButton(places[1], "Use", &CoreTexts::btUse).OnPress(shop, &ShopController::UseItem).object;

    // Each mark lies in the same place as its button, as a separate object that can be switched as
    // a whole. The controller also gets the text of this mark, but not that of the worn one.
    const Area bought = places[0].Group("Bought");
    shop.boughtMark = bought.Object();
    shop.boughtText = AddShopMark(bought, &CoreTexts::lbBought);
    const Area worn = places[1].Group("Worn");
    shop.currentBowSelection = worn.Object();
    AddShopMark(worn, &ExtraText("lbEquipped"));
}

InfoWindowController& AddShopInfoWindow(SceneObject& parent) {
    // Hangs from the parent and not from the board. The collider below takes the board's size
    // because the message's own 720 by 340 would leave the board's edges uncovered.
    Area window = AddWindow<ShopLocalizer>(parent.AddChild("InFront", {0, 0, -0.4f}), "ShopInfoWindow", {720, 340});
    // Keeps the laser off the board behind.
    window.Object().Add<Collider>(BoxShape{{shopBoardSize, 20}}, Vector3{0, 0, 30}).SetTrigger();
    auto& info = window.Object().Add<InfoWindowController>();
    // OK only deactivates the window, so the same object serves the next message.
    info.okButton = AddButton(CutButtonRow(window, 1)[0], "OK", &CoreTexts::btOK, ButtonLook::Primary)
                        .OnPress(info, [&info] { info.Object().SetActive(false); })
                        .object;
    info.infoWindowText = AddLabel(window, {}, {.size = Kit::LargeText});
    return info;
}

} // namespace

ShopController& AddShopWindow(SceneObject& parent) {
    Area board = AddWindow<ShopLocalizer>(parent, "ShopWindow", shopBoardSize, &CoreTexts::lbShop);
    board.Object().SetActive(true);
    auto& shop = board.Object().Add<ShopController>();
    auto& items = board.Object().Add<ShopItemsController>();
    // Must come before AddItemHeading, which dereferences this link.
    shop.shopItemsController = items;
    items.shopController = shop;

    AddItemHeading(board.CutTop(Kit::ButtonHeight, 0), shop);
    AddItemNumber(board.CutTop(36, 0), items);
    // From here on the board is used up from below: buttons, sums, then bonuses. The description
    // comes last and fills whatever remains, so a taller strip makes it smaller.
    AddShopButtons(board, shop);
    const std::vector<Area> sums = board.CutBottom(76, 24).Columns(2);
    items.costText = AddSumOfGold(sums[0], &ExtraText("lbItemPrice"));
    shop.playerGold = AddSumOfGold(sums[1], &ExtraText("lbYourGold"));
    items.bonusPanelController = AddBonusPanel(board.CutBottom(180).Group("Bonuses"));
    items.descriptionText = AddLabel(board);

    shop.infoWindowController = AddShopInfoWindow(parent);
    return shop;
}

} // namespace Halvesk
