#pragma once

#include "content/models/world/Site.h"

namespace Halvesk {

/// Of a great tree's trunk, above its roots.
inline constexpr float GreatTreeRadius = 3.4f;

/// About 17 high.
void BuildBroadleaf(const Site& site, const Color& leaves, RandomSource& random);
/// A slender tree with white bark, about 19 high.
void BuildBirch(const Site& site, const Color& leaves, RandomSource& random);
/// About 20 high.
void BuildPine(const Site& site, const Color& needles, RandomSource& random);
/// A giant with spreading roots, whose crown begins about 32 above the ground.
void BuildGreatTree(const Site& site, const Color& leaves, RandomSource& random);
/// A few faces that pass for a tree from far away.
void BuildDistantTree(const Site& site, const Color& leaves, bool isPine, RandomSource& random);

void BuildBush(const Site& site, const Color& leaves, RandomSource& random);
void BuildGrassTuft(const Site& site, const Color& color);
void BuildFlowers(const Site& site, const Color& color);
void BuildReeds(const Site& site);
void BuildToadstools(const Site& site);

/// A boulder about 4 wide, with smaller ones at its foot.
void BuildRocks(const Site& site, const Color& color, RandomSource& random);
/// An upright rock, half sunk into a cliff.
void BuildCrag(const Site& site, const Color& color, RandomSource& random);
void BuildPebble(const Site& site, const Color& color, RandomSource& random);

} // namespace Halvesk
