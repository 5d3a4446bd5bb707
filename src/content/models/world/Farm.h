#pragma once

#include "content/models/world/BuildingStyle.h"
#include "content/models/world/Site.h"
#include "platform/math/Random.h"

namespace Halvesk {

// What stands in farmland. Each stands on the site's origin.

/// A mill house about 9 wide and 11 long, its gable and door towards +Z, with a wheel of about 9 on its +X side
/// that the stream turns. Set it on a bank so that the lower rim of the wheel dips into the water below.
void BuildWaterMill(const Site& site, const BuildingStyle& style);
/// What grows in a row: grain stands in a hedge of stalks with its ears above, greens sit in heads along a band of
/// leaves.
enum class Crop { Grain, Greens };

/// A ridge of ploughed earth along Z, `length` long, with a crop of that colour along its top. Rows side by side make
/// a field; a colour of earth itself makes a fallow one.
void BuildCropRow(const Site& site, float length, Crop kind, const Color& crop, RandomSource& random);
/// A coat on a cross of poles, with a straw head, facing +Z.
void BuildScarecrow(const Site& site, const Color& coat);

} // namespace Halvesk
