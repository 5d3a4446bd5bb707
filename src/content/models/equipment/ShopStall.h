#pragma once

#include "platform/rendering/Mesh.h"

namespace Halvesk {

/// The height of the top of the stall's turntable.
inline constexpr float StallCounterHeight = 1.9f;

/// An armourer's stall under a striped awning, with a chest of gold and a barrel of arrows. It is open towards -Z.
SharedMesh ShopStallMesh();
/// A wooden head on a post of that height, around the middle of its skull.
SharedMesh HelmetStandMesh();
inline constexpr float HelmetStandHeight = 0.62f;

} // namespace Halvesk
