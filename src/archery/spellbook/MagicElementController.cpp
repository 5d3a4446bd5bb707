/*
 * Draws one spell's card and answers whether the player may learn more of it. UpdateVisuals
 * derives the picture, the availability and the level texts from the current levels; Highlight and
 * UnHighlight only repaint, the latter with whatever inactiveColor holds at the time. The static
 * checks also serve the spellbook, which asks them before it teaches.
 */
#include "archery/spellbook/MagicElementController.h"

#include "archery/slots/PlayerSpells.h"
#include "archery/spells/AbilityData.h"
#include "archery/spells/AbilityLevelController.h"
#include "archery/spells/Spells.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "progression/experience/PlayerExperience.h"

namespace Halvesk {

void MagicElementController::Highlight() {
    borderImage->color = activeColor;
}

void MagicElementController::UnHighlight() {
    borderImage->color = inactiveColor;
    arrowImage->color = inactiveColor;
}

void MagicElementController::UpdateVisuals() {
    const int level = PlayerSpells::GetSpellLevel(spellName);
    if (level <= 0) {
        // Reaches the border at the next UnHighlight. The learnt colour is not set here but in
        // Awake or on learning.
        inactiveColor = unlearnedColor;
    }
    // A learnt spell stays available even if its next level is still out of reach.
    if (level > 0 || HasRequiredLevel(*Spells::Instance()->GetSpellByType(spellName))) {
        SetActiveImage();
    } else {
        SetNonActiveImage();
    }
    spellLevelText->text = ToText(level);
    maxSpellLevelText->text = ToText(AbilityLevelController::MaxSpellLevel);
}

void MagicElementController::SetActiveImage() {
    elementImage->sprite = availableImage;
    isElementAvailable = true;
}

void MagicElementController::SetNonActiveImage() {
    elementImage->sprite = unavailableImage;
    arrowImage->color = inactiveColor;
    isElementAvailable = false;
}

int MagicElementController::RequiredLevel(const IAbility& spell) {
    const int level = PlayerSpells::GetSpellLevel(spell.AbilityData().abilityType);
    // A spell at level 2 asks for level 3, an unlearnt one for level 1.
    return spell.AbilityLevelController().GetPlayerLevelRequiredForAbilityToLearn(level + 1);
}

bool MagicElementController::HasRequiredLevel(const IAbility& spell) {
    // Also true at the highest level, where -1 is required.
    return PlayerExperience::Level() >= RequiredLevel(spell);
}

bool MagicElementController::IsRequiredSpellUnlocked(const IAbility& spell) {
    const AbilityLevelController& rules = spell.AbilityLevelController();
    return !rules.requireAnotherAbility ||
           PlayerSpells::GetSpellLevel(rules.spellTypeOfSpellRequiredToBeLearnedBefore) > 0;
}

void MagicElementController::Awake() {
    inactiveColor = PlayerSpells::GetSpellLevel(spellName) > 0 ? learnedColor : unlearnedColor;
    elementImage->sprite = isElementAvailable ? availableImage : unavailableImage;
    UnHighlight();
}

} // namespace Halvesk
