#pragma once

#include "content/models/world/BuildingStyle.h"
#include "content/models/world/Site.h"

namespace Halvesk {

class RandomSource;

// What stands where a castle meets its water.

/// A drawbridge let down over a moat: its deck runs along +Z from the hinge at the origin, before a gateway, to its
/// far end on the other bank. The chains that draw it up run from that end back up to `chainHeight` above the hinge,
/// and a stone abutment takes it on the far bank. Its deck is level with the origin.
void BuildDrawbridge(const Site& site, const BuildingStyle& style, float length, float chainHeight);
/// The edge of a lake along X, `length` long, the water towards +Z: a shelf of shingle that runs in under the
/// surface, with boulders, driftwood and reeds along it.
void BuildLakeShore(const Site& site, const Color& shingle, float length, RandomSource& random);
/// A boathouse of timber on piles that stands out over the water towards +Z, with a boat drawn up under its roof.
void BuildBoathouse(const Site& site, const BuildingStyle& style);

} // namespace Halvesk
