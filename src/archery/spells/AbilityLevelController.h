#pragma once

#include "archery/spells/AbilityType.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// On a spell's template: what it takes to learn the spell.
class AbilityLevelController : public Component {
public:
    static constexpr int MaxSpellLevel = 10;

    int levelrequiredToUnlock = 1;
    bool requireAnotherAbility = false;
    AbilityType spellTypeOfSpellRequiredToBeLearnedBefore = AbilityType::None;

    /// -1 above the highest level.
    int GetPlayerLevelRequiredForAbilityToLearn(int spellLevel) const;
    /// Stores the level, unless it is above the highest.
    static void SetAbilityLevel(int level, AbilityType abilityType);
};

} // namespace Halvesk
