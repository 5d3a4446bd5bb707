#pragma once

#include "content/models/world/BuildingStyle.h"
#include "content/models/world/Site.h"
#include "platform/math/Random.h"

namespace Halvesk {

// What stands on bare high ground. Each stands on the site's origin.

/// A spire of split rock about `height` high and a quarter as wide, leaning a little, with ledges that break its
/// faces. It makes a landmark or hides what lies behind it. Returns the middle of its top, in the site's space.
Vector3 BuildCrag(const Site& site, const Color& rock, float height, RandomSource& random);
/// An iron fire basket on three legs, about 3 high, that burns with flames, smoke and light.
void BuildBrazier(const Site& site, const BuildingStyle& style);
/// A great fire basket on a stone drum, about 5 high and 3 wide: a beacon on a tower or a bastion.
void BuildBeacon(const Site& site, const BuildingStyle& style);

} // namespace Halvesk
