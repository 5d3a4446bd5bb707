#pragma once

namespace Halvesk {

/// Tells the physics which of the game's layers meet.
void SetUpCollisionMatrix();

} // namespace Halvesk
