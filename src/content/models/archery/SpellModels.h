#pragma once

#include "platform/rendering/Mesh.h"

namespace Halvesk {

/// Glowing talons in a ring of radius 1, bent inwards, on a scorched patch.
SharedMesh FireClawsMesh();
SharedMesh MeteorMesh();

/// Crystals that jut every way, to a radius of 1.
SharedMesh IceBurstMesh();
SharedMesh IceShardMesh();
/// A ball of diameter 1, whose lower half is meant to lie underground.
SharedMesh IceDomeMesh(bool isFine);

/// A level circle of runes, of radius 1.
SharedMesh RuneCircleMesh();
/// A forked bolt that comes down to the origin from a height of 1.
SharedMesh LightningMesh();
SharedMesh VoidMesh();
SharedMesh VoidRingMesh();

inline constexpr int GraspingFingers = 5;
/// A forearm that ends at the origin in an upturned palm, on bone 0, and a finger on each further bone. A finger points
/// up, and curls towards its -Z.
SharedMesh GraspingHandMesh();

} // namespace Halvesk
