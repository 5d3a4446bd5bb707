/*
 * Shows the card placed in one wheel slot and handles placing the selected one; a card must be
 * selected before SetSpell.
 */
#include "archery/spellbook/SpellSlot.h"

#include "archery/spellbook/MagicElementController.h"
#include "archery/spellbook/SpellsMenuController.h"
#include "platform/widgets/Image.h"

namespace Halvesk {

void SpellSlot::SetMagicElementController(Ref<Halvesk::MagicElementController> card) {
    magicElementController = card;
    slotImage->sprite = card ? card->wheelMenuImage : nullptr;
    slotImage->SetEnabled(card != nullptr);
}

void SpellSlot::SetSpell() {
    Halvesk::MagicElementController& selected = *spellsMenuController->SelectedSpell;
    if (magicElementController) {
        spellsMenuController->SwapSpellSlot(*this, selected);
    } else {
        // Taken out of its old slot first, so that it does not end up in two; done after
        // assigning, this would empty the new slot as well.
        spellsMenuController->RemoveSpellFromSlots(selected);
        spellsMenuController->AssignSpell(selected, slotPosition);
    }
    spellsMenuController->SaveSpellSlots();
}

} // namespace Halvesk
