#pragma once

#include "content/models/world/BuildingStyle.h"
#include "content/models/world/Site.h"

namespace Halvesk {

/// Buildings go this far into the ground, so that they stand on slopes.
inline constexpr float FoundationDepth = 4;

/// The point at that distance from the Y axis, that many degrees round from +Z towards +X.
Vector3 Around(float degrees, float radius, float height = 0);
/// Calls the function for evenly spread angles, of which the first is `firstDegrees`.
void ForEachAngle(int count, float firstDegrees, const std::function<void(float degrees)>& build);

/// A block of coursed stones that stands on `base`.
void BuildMasonry(const MeshBuilder& stone, const Vector3& base, const Vector3& size, const Color& color);
/// A round shaft of coursed stones about the Y axis.
void BuildRoundMasonry(const MeshBuilder& stone, float bottom, float top, float bottomRadius, float topRadius,
                       const Color& color);
/// One tooth of a battlement, standing on the builder's origin.
void BuildMerlon(const MeshBuilder& stone, const BuildingStyle& style, float width, float height);

/// A shingled cone with a finial, whose eaves are at the site's origin.
void BuildSpire(const Site& site, const BuildingStyle& style, float radius, float height);
/// A shingled roof whose ridge runs along Z, over eaves at the site's origin.
void BuildGableRoof(const Site& site, const BuildingStyle& style, const Vector3& size);

/// The outline of an arch that stands on the origin, from its right foot to its left.
std::vector<Vector2> ArchOutline(float width, float height, bool isPointed);
// These lie on a wall that faces +Z, with the middle of their lower edge at the site's origin.
void BuildWindow(const Site& site, const BuildingStyle& style);
void BuildArrowSlit(const Site& site, const BuildingStyle& style);
void BuildDoor(const Site& site, const BuildingStyle& style);

/// Hangs from a rod at the site's origin, facing +Z.
void BuildBanner(const Site& site, const BuildingStyle& style, float width, float length);
/// A pole that flies a pennant.
void BuildPennant(const Site& site, const Color& color, float height);
/// A lantern or a burning torch, as the style has it, whose foot is at the site's origin.
void BuildLight(const Site& site, const BuildingStyle& style);

} // namespace Halvesk
