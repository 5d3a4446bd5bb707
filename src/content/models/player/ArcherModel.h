#pragma once

#include "platform/rendering/Mesh.h"

namespace Halvesk {

/// The face, with its origin between the eyes. Its material dyes the scarf.
SharedMesh ArcherHeadMesh();
/// The jerkin, belt and quiver, with the origin at the hips, 1.6 below the eyes.
SharedMesh ArcherTorsoMesh();
/// The mantle, cloak and tabard that go over the torso, all to be dyed.
SharedMesh ArcherCloakMesh();

} // namespace Halvesk
