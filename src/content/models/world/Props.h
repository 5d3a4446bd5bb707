#pragma once

#include "content/models/world/BuildingStyle.h"
#include "content/models/world/Site.h"

namespace Halvesk {

/// One post at `from`, and the rails from there to `to`.
void BuildFence(const Site& site, const Vector3& from, const Vector3& to);
/// A few barrels and crates.
void BuildSupplies(const Site& site);
void BuildCart(const Site& site);
void BuildHaystack(const Site& site);
/// Ripe wheat in a clump about 2 wide.
void BuildWheat(const Site& site);
void BuildWell(const Site& site, const BuildingStyle& style);
void BuildLampPost(const Site& site, const BuildingStyle& style);
/// A straw target on a tripod, facing +Z.
void BuildArcheryButt(const Site& site);
void BuildCampfire(const Site& site);
/// A row of crossed, sharpened stakes along X.
void BuildStakes(const Site& site);
/// A tall stone with a shining rune towards +Z.
void BuildRuneStone(const Site& site, const Color& rune);

} // namespace Halvesk
