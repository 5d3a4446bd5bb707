/*
 * Builds the spellbook page of one element: tabs, level and points, spell cards, a description and
 * the buttons. Two controllers share the window's object: SpellsWindowUI gets the texts and
 * buttons to show, and SpellsWindowController takes the presses. Cards come from the spell
 * catalogue, and a card's place in the row is also its index in the page's abilityTypes, which
 * ties a press to its spell. The guiding pointers are made hidden and returned for the caller to
 * show.
 */
#include "content/windows/spellbook/SpellbookPage.h"

#include "archery/spellbook/MagicElementController.h"
#include "archery/spellbook/SpellsWindowUI.h"
#include "archery/spellbook/SpellsWindows.h"
#include "content/models/SpritePainter.h"
#include "content/templates/spells/SpellTemplates.h"
#include "platform/animation/Animator.h"
#include "platform/system/EnumNames.h"
#include "progression/experience/LevelUI.h"
#include "ui/localization/SpellsDescriptionLocalizer.h"

namespace Halvesk {
namespace {

// Painted at the first call and then shared. The shaft is 0.6 wide, the head 1.5, and the tip lies
// at y -0.85.
Sprite DownwardArrow() {
    static const Sprite sprite = PaintSprite([](SpritePainter& arrow) {
        const std::vector<Vector2> outline = {{-0.3f, 0.85f}, {0.3f, 0.85f}, {0.3f, 0},  {0.75f, 0},
                                              {0, -0.85f},    {-0.75f, 0},   {-0.3f, 0}, {-0.3f, 0.85f}};
        // The outline repeats its first point so that the line closes. It goes first, and the fill
        // then covers its inner part.
        arrow.Line(outline, 0.2f, Palette::DarkLeather);
        arrow.Polygon(outline, Palette::Gold);
    });
    return sprite;
}

Sprite Chevron() {
    static const Sprite sprite = PaintSprite(
        [](SpritePainter& chevron) {
            // A triangle pointing right, towards the card that follows the gap. It is white so
            // that the image's tint decides the colour.
            chevron.Polygon({{-0.6f, 0.9f}, {0.7f, 0}, {-0.6f, -0.9f}}, Colors::White);
        },
        64);
    return sprite;
}

// The shown page has a tab too, which differs only in its look. A further element needs a row
// here, from which the columns follow, and a case in SpellbookPageType, or its tab would open the
// dark page.
void AddPageTabs(const Area& area, SpellsWindowController& page, AbilityParticleType shown) {
    const std::pair<AbilityParticleType, const std::string*> tabs[] = {{AbilityParticleType::Fire, &GameTexts::btFire},
                                                                       {AbilityParticleType::Ice, &GameTexts::btIce},
                                                                       {AbilityParticleType::dark, &GameTexts::btDark}};
    const std::vector<Area> places = area.Columns(std::ssize(tabs));
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto& [element, caption] = tabs[i];
        const WindowType type = SpellbookPageType(element);
        const Button tab = AddButton(places[i], std::string(EnumName(type)), caption,
                                     element == shown ? ButtonLook::Primary : ButtonLook::Plain);
        auto& target = tab.object.Add<WindowToOpenData>();
        target.windowToOpen = type;
        // The target is captured by reference, which works because it is a component of the tab
        // itself and not a local of this loop.
        tab.OnPress(page, [&page, &target] { page.OnSpellsWindow(target); });
    }
}

/// A caption on the left, and on the right a value that a controller writes.
Text& AddValueLine(Area line, const std::string* caption) {
    // Cut off first, so that the caption ends where the value begins and the two read as one line.
    const Area value = line.CutRight(110);
    AddLabel(line, {caption, ":"}, {.size = Kit::SmallText, .align = TextAlign::Right, .color = Kit::FadedInk});
    return AddLabel(value, {}, {.size = 42, .align = TextAlign::Left});
}

LevelUI& AddLevelBar(Area area) {
    auto& level = area.Object().Add<LevelUI>();
    level.levelSlider = AddBar(area.CutBottom(22, 4), Palette::Gold);
    level.levelText = AddLabel(area);
    return level;
}

// Creates the card in its locked look, with the inactive border and the locked icon. The
// controller holds the other images and colours for later changes.
MagicElementController& AddSpellCard(const Button& button, const Area& gap, const SpellDescription& spell) {
    auto& card = button.object.Add<MagicElementController>();
    card.spellName = spell.data.abilityType;
    card.availableImage = card.wheelMenuImage = spell.data.nonActiveGUIRepresentation;
    card.unavailableImage = spell.lockedIcon;
    card.activeColor = Palette::Fire;
    card.inactiveColor = card.unlearnedColor = Kit::FadedInk.WithAlpha(0.45f);

    AddPlate(button.face, Kit::Tint, 14);
    card.borderImage = AddPlate(button.face, card.inactiveColor, 14);
    card.borderImage->frameWidth = 7;
    card.arrowImage = AddIcon(gap, Chevron());
    // Every card gets an arrow image, so the field is always set. It is merely disabled for a
    // spell without a prerequisite.
    card.arrowImage->SetEnabled(spell.prerequisite.has_value());

    Area face = button.face.Inset(14);
    // The weights 4, 1, 4 keep the slash in the middle, with the level and its maximum on either
    // side.
    const std::vector<Area> levels = face.CutBottom(40, 0).WeightedColumns({4, 1, 4}, 0);
    card.spellLevelText = AddLabel(levels[0], {}, {.align = TextAlign::Right});
    AddLabel(levels[1], "/", {.color = Kit::FadedInk});
    card.maxSpellLevelText = AddLabel(levels[2], {}, {.align = TextAlign::Left, .color = Kit::FadedInk});
    // The name is given as a function and not as finished text. It captures a copy of the type, so
    // it doesn't depend on the card.
    AddLabel(face.CutBottom(40, 4), [type = card.spellName] { return SpellsDescriptionLocalizer::GetSpellName(type); },
             {.size = Kit::SmallText});
    card.elementImage = AddIcon(face, card.unavailableImage, Colors::White);
    return card;
}

/// Returns the place of the first.
Area AddSpellCards(const Area& row, SpellsWindowController& page, AbilityParticleType element) {
    constexpr float gap = 44;
    const std::vector<Area> places = row.Columns(SpellsWindowController::SpellsPerPage, gap);
    std::size_t place = 0;
    for (const SpellDescription& spell : SpellCatalogue()) {
        // The row is filled in catalogue order. Spells beyond SpellsPerPage are left out, and with
        // fewer spells the last places stay empty.
        if (spell.data.abilityParticleType != element || place == places.size()) {
            continue;
        }
        const Area& area = places[place];
        const Button button = AddBlankButton(area, std::string(EnumName(spell.data.abilityType)));
        // The place is captured by value, before the increment below. By reference, the buttons
        // would refer to a local that is gone when they are pressed.
        button.OnPress(page, [&page, place] { page.OnPickSpell(place); });
        // Centres the arrow in the gap to the left of the card. With a card 200 wide the shift is
        // (200 + 44) / 2 = 122: 100 to the card's edge and 22 to the middle of the gap. The arrow
        // says only that there is a prerequisite, so the catalogue has to list that spell just
        // before this one.
        AddSpellCard(button, area.Centered({28, 28}).Shifted({-(area.Size().x + gap) / 2, 0}), spell);
        page.abilityTypes[place++] = spell.data.abilityType;
    }
    return places[0];
}

void AddSpellDescription(Area area, SpellsWindowUI& panel) {
    AddPlate(area);
    area = area.Inset(26, 14);
    const std::vector<Area> figures = area.CutRight(480).Inset(0, 24).Rows(2);
    panel.cooldownText = AddValueLine(figures[0], &GameTexts::lbCooldown);
    // A group of its own, so that caption and value can be hidden together.
    const Area levelLine = figures[1].Group("LevelNeeded");
    panel.levelInfoGO = levelLine.Object();
    panel.levelText = AddValueLine(levelLine, &GameTexts::lbLevelNeededToUpgrade);

    panel.spellNameText =
        AddLabel(area.CutTop(Kit::RowHeight, 0), {},
                 {.size = Kit::LargeText, .align = TextAlign::Left, .color = Kit::RedInk, .typeface = Typeface::Title});
    panel.descriptionText = AddLabel(area, {}, {.align = TextAlign::Left});
}

} // namespace

WindowType SpellbookPageType(AbilityParticleType element) {
    switch (element) {
    case AbilityParticleType::Fire: return WindowType::FireSpells;
    case AbilityParticleType::Ice: return WindowType::IceSpells;
    // Takes dark and any element without a case of its own.
    default: return WindowType::DarkSpells;
    }
}

SpellbookPage AddSpellbookPage(SceneObject& parent, SpellsMenuController& book, AbilityParticleType element) {
    // The object is named after the window type, so Fire gives "FireSpellsWindow".
    Area window = AddWindow<SpellsWindowLocalizer>(parent, std::string(EnumName(SpellbookPageType(element))) + "Window",
                                                   {1400, 920}, &GameTexts::lbSpells);
    auto& panel = window.Object().Add<SpellsWindowUI>();
    panel.spellsMenuController = book;
    auto& page = window.Object().Add<SpellsWindowController>();
    page.spellsMenuController = book;
    // Taken once, here: a text that the book gets later does not reach the page.
    page.infoText = book.infoWindowText;

    // The weights add up to 12, so the tabs get half of the width that the gaps leave.
    const std::vector<Area> header = window.CutTop(Kit::ButtonHeight, 24).WeightedColumns({6, 2.6f, 3.4f}, 40);
    AddPageTabs(header[0], page, element);
    panel.levelIndicator = AddLevelBar(header[1].Group("Level"));
    panel.spellPointsLeftText = AddValueLine(header[2], &GameTexts::lbSpellPoints);

    // The buttons take their row before the cards and the description, which gets the rest of the
    // window.
    const std::vector<Area> buttons = CutButtonRow(window, 3);
    AddButton(buttons[0], "Reset", &GameTexts::btReset, ButtonLook::Danger)
        .OnPress(page, &SpellsWindowController::OnReset);
    panel.learnButton = AddButton(buttons[1], "Learn", &GameTexts::btLearn, ButtonLook::Primary)
                            .OnPress(page, &SpellsWindowController::OnLearn)
                            .object;
    panel.useButton =
        AddButton(buttons[2], "Use", &CoreTexts::btUse).OnPress(page, &SpellsWindowController::OnUse).object;

    const Area firstCard = AddSpellCards(window.CutTop(280, 24), page, element);
    AddSpellDescription(window, panel);
    return {window, AddGuidingPointer(firstCard), AddGuidingPointer(buttons[1]), AddGuidingPointer(buttons[2])};
}

SceneObject& AddGuidingPointer(const Area& target) {
    constexpr float size = 76;
    // One graph serves all pointers, while each pointer has its own Animator.
    static const AnimatorGraphRef bobbing =
        AnimatorGraph::Of(AnimationClip("Bob", 0.9f, AnimationClip::Loops).Bob("", {0, 10, 0}));
    // Lets the arrow's tip reach a little into the target. Over a card 280 high its centre is 140
    // + 25.3 above the card's centre, so its lower edge, 38 further down, is 12.7 below the card's
    // top.
    SceneObject& pointer = AddIcon(target.Centered({size, size}).Shifted({0, target.Size().y / 2 + size / 3}),
                                   DownwardArrow(), Colors::White)
                               .Object();
    pointer.name = "GuidingPointer";
    pointer.Add<Animator>(bobbing);
    pointer.SetActive(false);
    return pointer;
}

} // namespace Halvesk
