#pragma once

#include "content/models/world/BuildingStyle.h"
#include "content/models/world/Site.h"

namespace Halvesk {

// The places that players stand on. Each has a round floor of that radius, `height` above the site's origin, and a
// low edge that stops no arrow.

/// A plank floor at the site's origin.
void BuildDeck(const Site& site, const BuildingStyle& style, float radius);
void BuildTimberLookout(const Site& site, const BuildingStyle& style, float radius, float height);
void BuildStoneLookout(const Site& site, const BuildingStyle& style, float radius, float height);
/// A balcony on a great tree, which stands behind it.
void BuildTreeLookout(const Site& site, const BuildingStyle& style, float radius, float height);

/// Two posts and a little roof for a board whose middle is at that height, and which is read from -Z.
void BuildBoardStand(const Site& site, const BuildingStyle& style, float height);

} // namespace Halvesk
