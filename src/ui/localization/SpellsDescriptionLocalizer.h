#pragma once

#include "archery/spells/AbilityType.h"

#include <string>

namespace Halvesk {

/// The spells in the current language. A type that is no spell gives the error text.
class SpellsDescriptionLocalizer {
public:
    static const std::string& GetSpellName(AbilityType spellType);
    static const std::string& GetSpellDescription(AbilityType spellType);
};

} // namespace Halvesk
