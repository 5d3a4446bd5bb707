#pragma once

#include "archery/spells/AbilityType.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {

Color ElementColor(AbilityParticleType element);

/// Flames, frost or shadow that cling to something about `scale` wide. It waits to be played.
ParticleSettings ElementAura(AbilityParticleType element, float scale);
/// The same, left behind along the way while its object is active.
ParticleSettings ElementWake(AbilityParticleType element);

/// The mobile tier's variant: fewer particles, and a little larger.
ParticleSettings Lighter(ParticleSettings settings);

} // namespace Halvesk
