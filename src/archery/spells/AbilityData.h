#pragma once

#include "archery/spells/AbilityType.h"
#include "foundation/layers/LayerType.h"
#include "platform/rendering/Texture.h"
#include "platform/scene/Template.h"

#include <vector>

namespace Halvesk {

/// What describes one kind of spell. The numbers come from data/spells.json.
struct AbilityData {
    Template prefab;
    AbilityType abilityType = AbilityType::None;
    AbilityParticleType abilityParticleType = AbilityParticleType::None;
    float damage = 0;
    float spellRadius = 0;
    /// In seconds, before the spell's level shortens it.
    float maxCooldown = 0;
    float timeToDestroySpellInSeconds = 0;
    /// The icon in the wheel, and the same while it is chosen.
    Sprite nonActiveGUIRepresentation;
    Sprite activeGUIRepresentation;
    /// What a storm's column reaches through on its way to the ground.
    std::vector<LayerType> wyvernLayersToExlude;
    /// The arrow makes no hit of its own.
    bool isOverridingProjectileHit = false;
};

} // namespace Halvesk
