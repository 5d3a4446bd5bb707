#pragma once

#include "content/models/world/BuildingStyle.h"
#include "content/models/world/Site.h"
#include "platform/math/Random.h"

namespace Halvesk {

// What is left of old stonework. Each stands on the site's origin, and what still stands of it stops arrows.

/// A stretch of wall along X, two thick, broken down to between a half and the whole of `height`, with fallen
/// blocks at its feet.
void BuildRuinedWall(const Site& site, const BuildingStyle& style, float length, float height, RandomSource& random);
/// A hollow round tower that has lost its roof and much of its crown.
void BuildRuinedTower(const Site& site, const BuildingStyle& style, float radius, float height, RandomSource& random);
/// A round shaft of masonry with a deck on it `height` above the origin, and the stubs of its battlement, all
/// lower than an archer's waist.
void BuildRuinedLookout(const Site& site, const BuildingStyle& style, float radius, float height);
/// A column on its plinth, broken off aslant at about `height`.
void BuildBrokenColumn(const Site& site, const BuildingStyle& style, float height, RandomSource& random);
/// An arch across X, `width` wide, on two piers.
void BuildRuinedArch(const Site& site, const BuildingStyle& style, float width, float height);
/// A temple of `tiers` square terraces, the lowest `width` wide, with a stair up its +Z face to a shrine on the top,
/// whose doorway faces +Z. Each terrace is about 3.4 high.
void BuildSteppedTemple(const Site& site, const BuildingStyle& style, float width, int tiers, RandomSource& random);
/// Blocks and stones fallen in a heap about 3 wide.
void BuildRubble(const Site& site, const BuildingStyle& style, RandomSource& random);

} // namespace Halvesk
