#pragma once

#include "content/models/world/Site.h"
#include "platform/math/Random.h"

namespace Halvesk {

// Ice that has set where water fell or dripped. Each hangs from or stands on the site's origin.

/// A waterfall frozen in its fall down a cliff that rises behind it (-Z): columns and bulges of ice, `width` wide and
/// `height` high, over a heap of ice at its foot. Arrows stick in it.
void BuildFrozenWaterfall(const Site& site, float width, float height, RandomSource& random);
/// A row of icicles along X, `width` long, that hang down about `length` from the site: under eaves or a ledge.
void BuildIcicles(const Site& site, float width, float length, RandomSource& random);
/// A cluster of ice shards about `height` high, pushed up out of the ground.
void BuildIceShards(const Site& site, float height, RandomSource& random);

} // namespace Halvesk
