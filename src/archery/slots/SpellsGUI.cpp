/*
 * Drives the slots of the wheel by position. Spells flow from the choice in PlayerSpells through
 * Spells to the slot's component, with the cooldown computed on the way. Callers use the looked-up
 * slot without a check, so spellSlots must hold one for each position.
 */
#include "archery/slots/SpellsGUI.h"

#include "archery/slots/PlayerSpells.h"
#include "archery/slots/SpellInGameSlot.h"
#include "archery/spells/Spells.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Image.h"

namespace Halvesk {

Ref<SpellInGameSlot> SpellsGUI::GetSlotByPosition(SlotPostion position) const {
    for (const Ref<SpellInGameSlot>& slot : spellSlots) {
        if (slot->position == position) {
            return slot;
        }
    }
    Log::Error("Slot with position {} is not attached to SpellsGUI", ToText(position));
    return nullptr;
}

void SpellsGUI::Show() {
    for (const Ref<SpellInGameSlot>& slot : spellSlots) {
        slot->Show();
    }
    // The background is not part of a slot and has to be switched along with them.
    backgroundImage->SetEnabled(true);
}

void SpellsGUI::Hide() {
    for (const Ref<SpellInGameSlot>& slot : spellSlots) {
        slot->Hide();
    }
    backgroundImage->SetEnabled(false);
}

void SpellsGUI::AttachSpellsToSlots() {
    for (const auto& position : Enumerators<SlotPostion>()) {
        const std::optional<PlayerSpellSlot> stored = PlayerSpells::GetSpellSlotBySlotPosition(position.value);
        if (!stored) {
            // A position without a choice keeps whatever its slot held before.
            continue;
        }
        if (const Ref<IAbility> spell = Spells::Instance()->GetSpellByType(stored->spellType)) {
            AttachSpellToSlot(position.value, *spell);
        }
    }
}

void SpellsGUI::AttachSpellToSlot(SlotPostion position, IAbility& spell) {
    SpellInGameSlot& slot = *GetSlotByPosition(position);
    slot.SetSpell(spell);
    // Taken from the spell's level at this moment; a level gained later counts only after
    // attaching again.
    slot.slotCooldown = static_cast<float>(PlayerSpells::GetCooldownValue(spell.AbilityData()));
}

void SpellsGUI::HighlightSlot(SlotPostion position) {
    // Leaves the other slots as they are; for a single highlight, unhighlight them all first.
    GetSlotByPosition(position)->SetHighlited(true);
}

void SpellsGUI::UnhighlightSlot(SlotPostion position) {
    GetSlotByPosition(position)->SetHighlited(false);
}

void SpellsGUI::UnhighlightAllSlots() {
    for (const auto& position : Enumerators<SlotPostion>()) {
        UnhighlightSlot(position.value);
    }
}

bool SpellsGUI::IsHighlightened(SlotPostion position) const {
    return GetSlotByPosition(position)->IsHighlited();
}

} // namespace Halvesk
