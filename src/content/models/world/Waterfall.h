#pragma once

#include "content/models/world/Site.h"

namespace Halvesk {

/// Water that falls from that height onto the site's origin, towards +Z.
void BuildWaterfall(const Site& site, float width, float height, float setback);

/// Streaks of foam that repeat in both directions, for a waterfall's veil.
const Sprite& FoamSprite();

} // namespace Halvesk
