/*
 * Keeps a slot's spell, its cooldown and its images in step. Whether a slot is highlighted is not
 * stored but read back from the sprite it shows.
 */
#include "archery/slots/SpellInGameSlot.h"

#include "archery/spells/AbilityData.h"
#include "archery/spells/IAbility.h"
#include "platform/widgets/Image.h"

namespace Halvesk {

void SpellInGameSlot::SetSpell(Ref<IAbility> newSpell) {
    spell = newSpell;
    cooldownTimeLeft = 0;
    // Must follow the change of spell, since the idle sprite is taken from it.
    SetHighlited(false);
}

void SpellInGameSlot::ProcessUpdate() {
    if (spell) {
        cooldownTimeLeft = std::max(cooldownTimeLeft - Time::Delta(), 0.0f);
        // The image fills as the spell recovers: with 2 of 8 seconds left the share is 0.25 and
        // the fill 0.75.
        cooldownImage->fillAmount = 1 - ActualCooldownLeftLevel();
    }
}

bool SpellInGameSlot::IsHighlited() const {
    return spell && spellImage->sprite == spell->AbilityData().activeGUIRepresentation;
}

void SpellInGameSlot::SetHighlited(bool highlighted) {
    if (spell) {
        const AbilityData& data = spell->AbilityData();
        spellImage->sprite = highlighted ? data.activeGUIRepresentation : data.nonActiveGUIRepresentation;
    }
}

void SpellInGameSlot::SetShown(bool shown) {
    Get<Image>()->SetEnabled(shown);
    // Without a sprite an image would be a white panel.
    spellImage->SetEnabled(shown && spell);
    cooldownImage->SetEnabled(shown && spell);
}

void PlayerSpellSlotsUpdater::Update() {
    for (const Ref<SpellInGameSlot>& slot : spellInGameSlots) {
        slot->ProcessUpdate();
    }
}

} // namespace Halvesk
