#pragma once

#include "content/models/world/BuildingStyle.h"
#include "content/models/world/Site.h"

namespace Halvesk {

/// A stretch of quay wall along X, that long, with its coping at the site's height and its face towards +Z, going down
/// that deep below the water.
void BuildQuayWall(const Site& site, const BuildingStyle& style, float length, float depth);
/// A short iron post to tie a boat to.
void BuildBollard(const Site& site);
/// A plank jetty on posts, running out from the site towards +Z, that long, with its deck at the site's height.
void BuildJetty(const Site& site, const BuildingStyle& style, float length, float depth);
/// A small boat afloat, its keel that deep; the bow towards +Z.
void BuildRowingBoat(const Site& site, const Color& hull);
/// A fishing boat with a mast and a furled sail, at anchor; the bow towards +Z.
void BuildFishingBoat(const Site& site, const Color& hull, const Color& sail);
/// The same boat out at sea, its sail set, as a mesh of its own that can move; its waterline at the origin.
SharedMesh FishingBoatUnderSail(const Color& hull, const Color& sail);
/// A round stone light tower, with a fire in its lantern, standing from that deep.
void BuildLighthouse(const Site& site, const BuildingStyle& style, float height, float depth);
/// Nets drying on a frame, with baskets of the catch.
void BuildNetRack(const Site& site);
/// A stack of crates, barrels and coiled rope on a quay.
void BuildCargo(const Site& site, RandomSource& random);

} // namespace Halvesk
