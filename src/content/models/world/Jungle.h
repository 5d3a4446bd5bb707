#pragma once

#include "content/models/world/Site.h"
#include "platform/math/Random.h"

namespace Halvesk {

// What grows in a hot, wet forest. Each stands on the site's origin.

/// A palm of about 14 whose slender trunk leans and bows, under a crown of drooping fronds. Arrows pass its fronds
/// and stick in its trunk.
void BuildPalm(const Site& site, const Color& fronds, RandomSource& random);
/// A fern about 2 high, its fronds arching out from the middle.
void BuildFern(const Site& site, const Color& fronds, RandomSource& random);
/// A clump of broad leaves on long stalks, about 3 high.
void BuildBigLeaves(const Site& site, const Color& leaves, RandomSource& random);
/// Strands of creeper that hang `length` down from the site, over a wall or from a bough, along X.
void BuildCreepers(const Site& site, float width, float length, const Color& leaves, RandomSource& random);

} // namespace Halvesk
