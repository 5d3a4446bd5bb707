#pragma once

#include "content/models/MeshBuilder.h"

namespace Halvesk {

/// The pieces that helmets are made of. Each is built around the middle of a skull that looks along +Z.
namespace HelmetParts {

/// Where a helmet's rim lies: just above the eyes.
inline constexpr float BrowHeight = 0.06f;
/// From the middle to the front of the rim.
inline constexpr float Front = 0.25f;
/// From the middle to its side.
inline constexpr float Side = 0.225f;
inline constexpr float Top = 0.3f;

/// The cap. A peak above 0 draws its top up to a point.
void Dome(const MeshBuilder& skull, const Paint& paint, float peak = 0);
/// A strip around the rim.
void Band(const MeshBuilder& skull, const Paint& paint, float height = 0.05f);
/// A wall around the neck and cheeks between two heights, open by that many degrees to either side of the nose.
/// `flare` widens its lower edge.
void Guard(const MeshBuilder& skull, const Paint& paint, float top, float bottom, float opening, float flare = 1.05f);
void NoseGuard(const MeshBuilder& skull, const Paint& paint);
/// A rib over the cap, from the brow to the neck.
void Rib(const MeshBuilder& skull, const Paint& paint, float thickness = 0.02f);
/// A thin plate that stands on the line from the brow to the neck. The outline is seen from the side: (z, y).
void Crest(const MeshBuilder& skull, const std::vector<Vector2>& outline, const Paint& paint, float thickness = 0.02f);
/// A fan of feathers that sweeps up and back from the right temple.
void Wing(const MeshBuilder& side, const Paint& paint, int feathers, float length);
/// Spikes on the rim, longest at the front.
void Crown(const MeshBuilder& skull, const Paint& paint, int spikes, float length, float lean);
/// A stone on the brow.
void Gem(const MeshBuilder& skull, const Paint& paint);

} // namespace HelmetParts

} // namespace Halvesk
