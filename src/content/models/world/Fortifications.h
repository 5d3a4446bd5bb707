#pragma once

#include "content/models/world/BuildingStyle.h"
#include "content/models/world/Site.h"

namespace Halvesk {

namespace Gatehouse {
/// Of the opening.
inline constexpr float Width = 10;
/// Where the walls meet its towers.
inline constexpr float HalfSpan = 12;
/// Above the arch, on beams that hold it clear of the towers.
inline constexpr Vector3 BoardCenter{0, 16.2f, 4.9f};
} // namespace Gatehouse

/// An open gateway between two towers.
void BuildGatehouse(const Site& site, const BuildingStyle& style);
/// One bay of a town wall. It runs along X, with its battlements towards +Z.
void BuildWall(const Site& site, const BuildingStyle& style, float length, float height);
/// A round tower under a spire; `height` is that of its eaves.
void BuildTower(const Site& site, const BuildingStyle& style, float radius, float height);
/// A great square hall with battlements and a turret at each corner.
void BuildKeep(const Site& site, const BuildingStyle& style, const Vector3& size);
/// Runs along Z, with the middle of its deck at the site's origin.
void BuildBridge(const Site& site, const BuildingStyle& style, float length);

} // namespace Halvesk
