#pragma once

#include "platform/rendering/Mesh.h"

namespace Halvesk {

/// An arrow lies along X, from its nock to its tip.
inline constexpr float ArrowNockX = -0.35f;
inline constexpr float ArrowTipX = 1.55f;

/// The material's colour dyes the feathers and the band below them.
SharedMesh ArrowMesh();
SharedMesh PlainArrowMesh();
/// Black, barbed and ragged.
SharedMesh OrcArrowMesh();
/// The ballista's bolt, three times as long and thick as an arrow, with the same tip.
SharedMesh BallistaBoltMesh();

} // namespace Halvesk
