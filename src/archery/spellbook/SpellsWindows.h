#pragma once

#include "archery/spells/AbilityType.h"
#include "ui/windows/WindowController.h"

#include <array>

namespace Halvesk {

class SpellSlot;
class SpellsMenuController;
class Text;

/// One page of the spellbook. It must come after the SpellsWindowUI on its object.
class SpellsWindowController : public WindowController {
public:
    static constexpr std::size_t SpellsPerPage = 5;

    // Set by the scene.
    Ref<SpellsMenuController> spellsMenuController;
    std::array<AbilityType, SpellsPerPage> abilityTypes{};
    Ref<Text> infoText;

    void OnPickSpell(std::size_t place);
    void OnLearn();
    void OnUse();
    void OnReset() { OnOpenWindowRequest(WindowType::ResetSpells); }
    void OnSpellsWindow(const WindowToOpenData& spellsWindow) { SwitchTo(spellsWindow.windowToOpen); }

private:
    void Enabled() override;
};

/// The wheel on which the player picks a slot for the selected spell.
class AssignSpellsWindowController : public WindowController {
public:
    // Set by the scene.
    Ref<SpellSlot> leftSpellSlot;
    Ref<SpellSlot> rightSpellSlot;
    Ref<SpellSlot> topSpellSlot;
    Ref<SpellSlot> bottomSpellSlot;

    void OnLeftQuater();
    void OnRightQuater();
    void OnTopQuater();
    void OnBottomQuater();
    void OnBack();
};

/// Forgets all spells and gives their points back.
class SpellsResetController : public Component {
public:
    Ref<SpellsMenuController> spellsMenuController;

    void OnButtonResetClick();
};

/// Asks before a reset.
class ResetSpellsWindowController : public WindowController {
public:
    Ref<SpellsResetController> spellsResetController;

    void OnYes();
    void OnNo() { OnCloseWindowRequest(Object()); }
};

/// A refusal, and a button that dismisses it.
class NeedMorePointsWindowController : public WindowController {
public:
    void OnOk() { OnCloseWindowRequest(Object()); }
};

} // namespace Halvesk
