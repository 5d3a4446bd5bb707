/*
 * Derives the player level that a spell level calls for, and stores spell levels in Preferences
 * under the name of their type.
 */
#include "archery/spells/AbilityLevelController.h"

#include "platform/storage/Preferences.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Log.h"

namespace Halvesk {

int AbilityLevelController::GetPlayerLevelRequiredForAbilityToLearn(int spellLevel) const {
    // With levelrequiredToUnlock at 3, spell level 1 needs player level 3, level 10 needs 12, and
    // level 11 gives -1.
    return spellLevel <= MaxSpellLevel ? spellLevel + levelrequiredToUnlock - 1 : -1;
}

void AbilityLevelController::SetAbilityLevel(int level, AbilityType abilityType) {
    if (level > MaxSpellLevel) {
        Log::Error("Tried to set level for spell {} to level {} that is bigger than max level {}",
                   EnumName(abilityType), level, MaxSpellLevel);
        return;
    }
    Preferences::SetInt(EnumName(abilityType), level);
}

} // namespace Halvesk
