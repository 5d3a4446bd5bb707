/*
 * Turns button presses in the spellbook's windows into calls on the shared menu controller, and
 * moves between the windows. A page selects, learns and assigns through that controller. Once a
 * spell is accepted for assignment, the wheel opens and the chosen slot takes it. A confirmed
 * reset clears the stored spells and the used points, then has the controller start afresh.
 */
#include "archery/spellbook/SpellsWindows.h"

#include "archery/slots/PlayerSpells.h"
#include "archery/spellbook/MagicElementController.h"
#include "archery/spellbook/SpellSlot.h"
#include "archery/spellbook/SpellsMenuController.h"
#include "archery/spellbook/SpellsWindowUI.h"
#include "platform/widgets/Text.h"
#include "progression/experience/PlayerExperience.h"
#include "ui/localization/LocalizedStringsQF.h"
#include "ui/windows/WindowsTransitionController.h"

namespace Halvesk {

void SpellsWindowController::OnPickSpell(std::size_t place) {
    // The index is not checked, so place must be 0 to 4, below SpellsPerPage.
    spellsMenuController->SelectSpell(abilityTypes[place]);
}

void SpellsWindowController::OnLearn() {
    spellsMenuController->LearnSelectedSpell();
}

void SpellsWindowController::OnUse() {
    if (spellsMenuController->AssignSpell()) {
        SwitchTo(WindowType::AssignSpells);
    } else {
        infoText->text = LocalizedStringsQF::txtYouHaveToLearnIt;
        OnOpenWindowRequest(WindowType::Lock);
    }
}

void SpellsWindowController::Enabled() {
    // The page registers itself before it picks its first spell; in the other order the
    // description would go to the page registered earlier.
    Get<SpellsWindowUI>()->UpdateWindowReference();
    OnPickSpell(0);
}

void AssignSpellsWindowController::OnLeftQuater() {
    leftSpellSlot->SetSpell();
}

void AssignSpellsWindowController::OnRightQuater() {
    rightSpellSlot->SetSpell();
}

void AssignSpellsWindowController::OnTopQuater() {
    topSpellSlot->SetSpell();
}

void AssignSpellsWindowController::OnBottomQuater() {
    bottomSpellSlot->SetSpell();
}

void AssignSpellsWindowController::OnBack() {
    SwitchTo(WindowsTransitionController::PreviousWindowType());
}

void SpellsResetController::OnButtonResetClick() {
    // Both stores are cleared before Initialize, so that the controller starts from the reset
    // state.
    PlayerSpells::ClearSpellsData();
    PlayerExperience::SetUsedSpellPoints(0);
    spellsMenuController->Initialize();
    // Or the page would go on describing the spell as it was.
    spellsMenuController->SelectSpell(spellsMenuController->SelectedSpell->spellName);
}

void ResetSpellsWindowController::OnYes() {
    spellsResetController->OnButtonResetClick();
    OnCloseWindowRequest(Object());
}

} // namespace Halvesk
