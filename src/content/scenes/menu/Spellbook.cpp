/*
 * Builds the spellbook's platform around one SpellsMenuController, which the pages, the two
 * dialogues and the slot wheel all refer to. The windows are listed with a transition controller
 * of their own, separate from the main platform's, and a visit opens on the fire page. The
 * tutorial is given pointers from the fire page, the ice page and the wheel. Wiring that searches
 * for components or windows comes after the pages are built.
 */
#include "content/scenes/menu/Spellbook.h"

#include "archery/spellbook/MagicElementController.h"
#include "archery/spellbook/SpellSlot.h"
#include "archery/spellbook/SpellsTutorialController.h"
#include "archery/spellbook/SpellsWindowUI.h"
#include "archery/spellbook/SpellsWindows.h"
#include "archery/spellbook/WitchController.h"
#include "content/models/archery/WitchModel.h"
#include "content/windows/spellbook/SpellbookPage.h"
#include "platform/system/EnumNames.h"
#include "ui/menu/ContentSwitchers.h"
#include "ui/menu/MenuTeleporter.h"
#include "ui/windows/DefaultWindowEnabler.h"
#include "ui/windows/WindowsDisabler.h"
#include "ui/windows/WindowsTransitionController.h"

namespace Halvesk {
namespace {

/// A small window in front of a page, which keeps the laser off that page.
Area AddSpellbookDialogue(SceneObject& parent, std::string name) {
    const Area window = AddWindow(parent.AddChild("InFront", {0, 0, -0.5f}), std::move(name), {820, 400});
    // Much larger than the 820 by 400 window and 20 to 40 units behind it, so a laser that misses
    // the dialogue stops here before it reaches the page.
    window.Object().Add<Collider>(BoxShape{{1500, 1000, 20}}, Vector3{0, 0, 30}).SetTrigger();
    return window;
}

Area AddRefusalWindow(SceneObject& parent, SpellsMenuController& book) {
    Area window = AddSpellbookDialogue(parent, "SpellRefusalWindow");
    auto& controller = window.Object().Add<NeedMorePointsWindowController>();
    AddButton(CutButtonRow(window, 1)[0], "OK", &CoreTexts::btOK, ButtonLook::Primary)
        .OnPress(controller, &NeedMorePointsWindowController::OnOk);
    // Starts without text. The book keeps the label so that it can put the reason for the refusal
    // there.
    book.infoWindowText = AddLabel(window, {}, {.size = Kit::LargeText});
    return window;
}

Area AddSpellResetWindow(SceneObject& parent, SpellsMenuController& book) {
    Area window = AddSpellbookDialogue(parent, "ResetSpellsWindow");
    auto& controller = window.Object().Add<ResetSpellsWindowController>();
    // The resetting is done on the book's object, which is always active, and not on the dialogue,
    // which comes and goes.
    controller.spellsResetController = book.Object().Add<SpellsResetController>();
    controller.spellsResetController->spellsMenuController = book;

    const std::vector<Area> buttons = CutButtonRow(window, 2);
    AddButton(buttons[0], "No", &CoreTexts::lbNo).OnPress(controller, &ResetSpellsWindowController::OnNo);
    AddButton(buttons[1], "Yes", &CoreTexts::lbYes, ButtonLook::Danger)
        .OnPress(controller, &ResetSpellsWindowController::OnYes);
    // The button row has already been cut from `window`, so the title is laid out in what remains.
    // The other windows here rely on the same order.
    AddLabel(window, &GameTexts::lbResetWindowTitle, {.size = Kit::LargeText});
    return window;
}

// The wheel and the help text share one window: the wheel's strip is cut from the left, and the
// text takes the rest.
Area AddSlotWindow(SceneObject& parent, SpellsMenuController& book, SpellsTutorialController& tutorial) {
    using Assign = AssignSpellsWindowController;
    constexpr float wheelSize = 560;
    // Slots sit 170 from the middle, so their outer edge is at 250, inside the wheel's radius of
    // 280. Neighbours are about 240 apart, centre to centre, and do not overlap. Check both when
    // changing a size.
    constexpr float slotSize = 160;
    Area window =
        AddWindow<SpellsCanvasLocalizer>(parent, "AssignSpellsWindow", {1250, 880}, &GameTexts::lbSpellSelectionTitle);
    auto& controller = window.Object().Add<Assign>();
    AddButton(CutButtonRow(window, 1)[0], "Back", &CoreTexts::btBack).OnPress(controller, &Assign::OnBack);

    const Area wheel = window.CutLeft(wheelSize + 40, 30).Centered({wheelSize, wheelSize});
    // A corner radius of half the size turns the square plate into a disc; the slots are made
    // round in the same way.
    AddPlate(wheel, Palette::DarkWood, wheelSize / 2).bottomShade = 0.75f;
    AddPlate(wheel.Inset(8), Palette::Gold, wheelSize / 2).frameWidth = 4;
    // Makes one slot and enters it in the book's list, which therefore runs left, right, top,
    // bottom. The slot is also returned so that the window's controller can hold it by position.
    const auto addSlot = [&](SlotPostion position, const Vector2& direction, void (Assign::*action)()) -> SpellSlot& {
        const Area place = wheel.Centered({slotSize, slotSize}).Shifted(direction * (slotSize + 10));
        const Button button =
            AddBlankButton(place, std::string(EnumName(position)) + "Slot").OnPress(controller, action);
        AddPlate(button.face, Palette::Charcoal, slotSize / 2);
        AddPlate(button.face, Palette::Bronze, slotSize / 2).frameWidth = 5;

        auto& slot = button.object.Add<SpellSlot>();
        slot.slotPosition = position;
        // No picture yet: the slot keeps the icon so that it can show the assigned spell.
        slot.slotImage = AddIcon(button.face.Inset(8), nullptr, Colors::White);
        slot.spellsMenuController = book;
        book.spellSlots.push_back(slot);
        return slot;
    };
    controller.leftSpellSlot = addSlot(SlotPostion::Left, {-1, 0}, &Assign::OnLeftQuater);
    controller.rightSpellSlot = addSlot(SlotPostion::Right, {1, 0}, &Assign::OnRightQuater);
    controller.topSpellSlot = addSlot(SlotPostion::Top, {0, 1}, &Assign::OnTopQuater);
    controller.bottomSpellSlot = addSlot(SlotPostion::Bottom, {0, -1}, &Assign::OnBottomQuater);
    tutorial.arrowOnAttachToSlot = AddGuidingPointer(wheel.Inset(30));

    Area help = window.Inset(0, 100);
    AddHeading(help.CutTop(Kit::RowHeight), &GameTexts::lbHowToUseSpellsTitle);
    AddLabel(help, &GameTexts::lbHowToUseSpellsDescription, {.align = TextAlign::Left});
    return window;
}

void AddSpellbookWitch(const MainMenuAnchors& menu, SpellsMenuController& book) {
    SceneObject& floor = menu.spellbook.floor;
    // She takes whichever side of the book lets her face the player.
    const float side = floor.Right().x > 0 ? -1 : 1;
    Animator& animator = AddWitch(floor, {side * 4.9f, -0.3f, 5.7f});
    AddWitchesCauldron(floor, {-side * 4.7f, -0.3f, 6.6f});

    auto& witch = animator.Object().Add<WitchController>();
    witch.spellsMenuController = book;
    witch.witchAnimator = animator;
    witch.WitchTransform = animator.Object();
    witch.PlayerTransform = menu.rig;
}

} // namespace

// The platform must come from `AddMenuPlatforms`, whose "Way back" post is looked up by name here,
// and the windows have to be complete before they are gathered near the end.
void AddSpellbook(const MainMenuAnchors& menu) {
    const MenuPlatform& platform = menu.spellbook;
    // Always active, so that the cards are loaded before the first page opens.
    auto& book = platform.floor.Add<SpellsMenuController>();
    book.learnedColor = Color::Hex(0x106F8C);
    // Unlike the book, the tutorial sits on the visited branch and so runs only while the player
    // is here.
    auto& tutorial = platform.whileVisited.Add<SpellsTutorialController>();
    tutorial.spellsMenuController = book;

    auto& transitions = platform.floor.AddChild("SpellbookTransitions").Add<WindowsTransitionController>();
    // The player starts on another platform, so the controller begins inactive; being listed with
    // the teleporter's items is what activates it on arrival.
    transitions.Object().SetActive(false);
    platform.teleporter.itemsOfActivePlatform.push_back(transitions.Object());
    ListWindow(transitions, WindowType::Lock, AddRefusalWindow(platform.windows, book));
    ListWindow(transitions, WindowType::ResetSpells, AddSpellResetWindow(platform.windows, book));
    const Area slots = AddSlotWindow(platform.windows, book, tutorial);
    ListWindow(transitions, WindowType::AssignSpells, slots);
    // The book opens the wheel through this reference, so it must be the same object that is
    // listed for AssignSpells.
    book.wheelMenu = slots.Object();
    // The wheel has a way back of its own, to the page that it came from.
    slots.Object().Add<SlotSelectScreen>().itemsToDisable = {platform.windows.FindChild("Way back")};

    // The window type is derived from the element, so a new page needs a matching case in
    // `SpellbookPageType`.
    const auto addPage = [&](AbilityParticleType element) {
        const SpellbookPage page = AddSpellbookPage(platform.windows, book, element);
        ListWindow(transitions, SpellbookPageType(element), page.window);
        return page;
    };
    const SpellbookPage fire = addPage(AbilityParticleType::Fire);
    const SpellbookPage ice = addPage(AbilityParticleType::Ice);
    // The result is not kept, since neither the book's cards nor the tutorial refer to the dark
    // page.
    addPage(AbilityParticleType::dark);
    // Has to follow the last page, or the controllers on pages added later would be missed.
    book.GatherMagicElementControllers();
    book.fireCard = fire.window.Object();
    book.iceCard = ice.window.Object();
    // Taken from the fire page, so that page must carry a SpellsWindowUI.
    book.spellsWindowUI = book.fireCard->Get<SpellsWindowUI>();

    tutorial.arrowOnSpellToLearn = fire.pointerOnCard;
    tutorial.arrowOnLearn = fire.pointerOnLearn;
    tutorial.arrowOnUse = fire.pointerOnUse;
    tutorial.arrowOnSpellToLearnIce = ice.pointerOnCard;
    tutorial.arrowOnLearnIce = ice.pointerOnLearn;
    tutorial.arrowOnUseIce = ice.pointerOnUse;

    auto& opener = platform.whileVisited.Add<DefaultWindowEnabler>();
    // Both ways of opening lead to the fire page, so joining automatically makes no difference on
    // this platform.
    opener.defaultWindowType = opener.autoJoinWindow = WindowType::FireSpells;
    opener.windowsTransitionController = transitions;
    platform.teleporter.windowsDisabler = platform.windows.Add<WindowsDisabler>();
    // The dialogues, the wheel and the three pages exist by now; a window added below this call
    // would not be among those gathered.
    platform.teleporter.windowsDisabler->GatherWindows();
    AddSpellbookWitch(menu, book);
}

} // namespace Halvesk
