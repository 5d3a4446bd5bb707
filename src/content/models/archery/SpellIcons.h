#pragma once

#include "archery/spells/AbilityType.h"
#include "platform/rendering/Texture.h"

namespace Halvesk {

enum class IconState { Locked, Ready, Chosen };

/// A spell's round emblem, in the colours of its element.
Sprite PaintSpellIcon(AbilityType spell, AbilityParticleType element, IconState state);

} // namespace Halvesk
