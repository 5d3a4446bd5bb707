#pragma once

#include "content/templates/player/PlayerAnchors.h"

namespace Halvesk {

/// The name of the wooden bow's look, below each hand set's BowLimbs.
inline constexpr const char* DefaultBowLookName = "WoodenBow";

/// The bow, the drawing hand with its arrow, and the choice of spells, for one hand set.
void AddArcheryHands(const HandSetAnchors& set);

} // namespace Halvesk
