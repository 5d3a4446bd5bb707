/*
 * Fills one spellbook page's texts and buttons from the spell templates and the player's progress.
 * A page must call UpdateWindowReference before a spell is selected, since that makes it the page
 * that the menu controller writes to. SetSpellDesription then looks the spell up in Spells and
 * ends in ShowRequiredLevel, which reads the level bar as well as PlayerExperience. The bar must
 * therefore hold a level before a spell is described.
 */
#include "archery/spellbook/SpellsWindowUI.h"

#include "archery/slots/PlayerSpells.h"
#include "archery/spellbook/MagicElementController.h"
#include "archery/spellbook/SpellsMenuController.h"
#include "archery/spells/Spells.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "progression/experience/LevelUI.h"
#include "progression/experience/PlayerExperience.h"
#include "ui/localization/LocalizedStringsQF.h"
#include "ui/localization/SpellsDescriptionLocalizer.h"

namespace Halvesk {

void SpellsWindowUI::UpdateWindowReference() {
    spellsMenuController->spellsWindowUI = this;
    ShowSpellPoints();
}

void SpellsWindowUI::SetSpellDesription(AbilityType abilityType) {
    spellNameText->text = SpellsDescriptionLocalizer::GetSpellName(abilityType);
    descriptionText->text = SpellsDescriptionLocalizer::GetSpellDescription(abilityType);

    // The type must belong to a spell registered in Spells: an unknown one gives null, which is
    // dereferenced here.
    const IAbility& spell = *Spells::Instance()->GetSpellByType(abilityType);
    const int cooldown = PlayerSpells::GetCooldownValue(spell.AbilityData());
    // A cooldown of 0 leaves the field blank instead of showing a zero.
    cooldownText->text = cooldown == 0 ? "" : ToText(cooldown);
    ShowRequiredLevel(MagicElementController::RequiredLevel(spell));
}

void SpellsWindowUI::UpdateLevel() {
    levelIndicator->StartAnimation(PlayerExperience::LevelWithProgress(), true);
    ShowSpellPoints();
}

void SpellsWindowUI::UpdateButtonsState(bool state) {
    useButton->SetActive(state);
    learnButton->SetActive(state);
}

void SpellsWindowUI::ShowSpellPoints() {
    spellPointsLeftText->text = ToText(PlayerExperience::SpellPoints());
}

void SpellsWindowUI::Enabled() {
    // The page describes its first spell as it opens, and asks the bar for the player's level to do so.
    levelIndicator->SetLevel();
    levelIndicator->StartAnimation(PlayerExperience::LevelWithProgress(), false);
    // Learning makes the spell usable at once, without another call to UpdateButtonsState.
    WhileEnabled(spellsMenuController->OnLearning, &SpellsWindowUI::EnableUseButton);
}

void SpellsWindowUI::Start() {
    ShowSpellPoints();
}

void SpellsWindowUI::ShowRequiredLevel(int requiredLevel) {
    constexpr Color outOfReach{1, 0, 0, 1};
    if (requiredLevel < 0) {
        levelText->text = LocalizedStringsQF::lbMaxLevel;
        levelText->color = Colors::Black;
        return;
    }
    levelText->text = ToText(requiredLevel);
    // Reaching the level exactly is enough: for a player at level 4, a spell that needs 4 stays
    // black and one that needs 5 turns red.
    levelText->color = requiredLevel > PlayerExperience::Level() ? outOfReach : Colors::Black;
    levelInfoGO->SetActive(requiredLevel > levelIndicator->CurrentLevel());
}

} // namespace Halvesk
