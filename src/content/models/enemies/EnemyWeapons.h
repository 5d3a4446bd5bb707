#pragma once

#include "content/models/MeshBuilder.h"
#include "content/models/enemies/HumanoidLook.h"

// Weapons are gripped at their origin and point along Y, with the edge towards Z.
namespace Halvesk {

inline constexpr float ShieldRadius = 0.68f;
/// On the left forearm.
inline constexpr Vector3 ShieldCenter{-0.24f, -0.5f, 0};

void DrawHandWeapon(const MeshBuilder& grip, const HumanoidLook& look);
/// Lies level, face up.
void DrawShield(const MeshBuilder& boss, const HumanoidLook& look);
void DrawQuiver(const MeshBuilder& middle);

/// Its origin is the point that it spins about, this far above the grip.
SharedMesh ThrowingAxeMesh();
inline constexpr float ThrowingAxeBalance = 0.6f;

/// A piece of a burst statue, about one unit across.
SharedMesh IceChunkMesh();

} // namespace Halvesk
