#pragma once

#include "archery/slots/SlotPostion.h"
#include "archery/spells/AbilityType.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class IAbility;
class MagicElementController;
class SpellSlot;
class SpellsWindowUI;
class Text;

/// The spellbook, where spell points are spent on spells and spells are put into the wheel's slots.
class SpellsMenuController : public Component {
public:
    Event<> OnLearning;
    Event<> OnCannotLearn;
    Event<> OnUsing;
    Event<> OnCannotUse;

    // Set by the scene.
    Ref<SceneObject> iceCard;
    Ref<SceneObject> fireCard;
    Ref<SceneObject> wheelMenu;
    Color learnedColor;
    std::vector<Ref<MagicElementController>> magicElementControllers;
    std::vector<Ref<SpellSlot>> spellSlots;
    Ref<Text> infoWindowText;

    /// The description on the page that was opened last.
    Ref<SpellsWindowUI> spellsWindowUI;
    Ref<MagicElementController> SelectedSpell;

    /// Reloads the cards and the slots.
    void Initialize();
    void UpdatePlayerExp();

    /// Ignores a spell that has no card.
    void SelectSpell(AbilityType abilityType);
    void UnHighlightAllMagicElements();
    /// Learns one level, or tells the player why not.
    void LearnSelectedSpell();
    /// Whether the selected spell may be put into a slot.
    bool AssignSpell();

    void AssignSpell(MagicElementController& spellToAssign, SlotPostion slotPosition);
    void SwapSpellSlot(SpellSlot& spellSlot, MagicElementController& spellToSet);
    void RemoveSpellFromSlots(const MagicElementController& spellToRemove);
    void SaveSpellSlots();
    Ref<SpellSlot> GetSlotByPosition(SlotPostion slotPosition) const;

    /// Appends every card below this object.
    void GatherMagicElementControllers();
    /// Grants whatever experience it takes to learn everything.
    void UnlockAllSpellsForTestingPurposes();

private:
    void Start() override { Initialize(); }

    void LoadCards();
    void LoadSlots();
    Ref<MagicElementController> CardNamed(std::string_view spellName) const;
    bool PlayerCanLearnSelectedSpell(const IAbility& spell);
    void ShowInfoWindow(const std::string& text);
};

} // namespace Halvesk
