#pragma once

#include "archery/spells/AbilityData.h"
#include "archery/spells/Spells.h"

#include <optional>
#include <span>

namespace Halvesk {

/// A spell that the game offers, as data/spells.json describes it.
struct SpellDescription {
    AbilityData data;
    int unlockLevel = 1;
    std::optional<AbilityType> prerequisite;
    /// Its icon in the spellbook while it is out of reach.
    Sprite lockedIcon;
};

/// In the order of the spellbook.
std::span<const SpellDescription> SpellCatalogue();
/// For the networked pool.
std::vector<Template> SpellTemplates();

/// A registry of all spells, on an object of its own, that waits to be initialised.
Spells& AddSpellRegistry(SceneObject& parent);

} // namespace Halvesk
