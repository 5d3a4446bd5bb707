#pragma once

#include "platform/math/Vector.h"
#include "platform/rendering/Mesh.h"

namespace Halvesk {

/// Planks in a frame with iron corners, in canvas units and wholly behind Z = 0, to carry a sheet of that size.
SharedMesh BoardMesh(const Vector2& sheetSize);

} // namespace Halvesk
