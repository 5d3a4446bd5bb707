#pragma once

#include "content/models/world/Site.h"
#include "platform/math/Random.h"

namespace Halvesk {

// What stands in deep snow. Each stands on the site's origin.

/// A pine of about 19 whose boughs carry snow. Arrows pass its needles and stick in its trunk.
void BuildSnowyPine(const Site& site, RandomSource& random);
/// A boulder about 4 wide with snow on its top and a drift at its foot.
void BuildSnowyRocks(const Site& site, const Color& rock, RandomSource& random);
/// An outcrop of a snowed slope, about 4 wide and 5 high from its foot down in the ground, snow on its top.
void BuildSnowyCrag(const Site& site, const Color& rock, RandomSource& random);
/// A low evergreen shrub about 4 across, its needles showing under the snow that weighs on its top.
void BuildSnowyBush(const Site& site, RandomSource& random);
/// A crag of stacked boulders about `height` high and a third as wide, with snow in its ledges.
void BuildTor(const Site& site, const Color& rock, float height, RandomSource& random);
/// A heap of stones that marks the way over a pass, about 4 high.
void BuildCairn(const Site& site, const Color& rock, RandomSource& random);
/// A low bank of snow along X, about `length` long, that an archer can duck behind.
void BuildSnowBank(const Site& site, float length, RandomSource& random);
/// Ice over a lake, at the site's origin: a ragged round sheet that arrows stick in, with cracks and a snowy shore.
void BuildFrozenLake(const Site& site, float radius, RandomSource& random);

} // namespace Halvesk
