#pragma once

namespace Halvesk {

/// Of the triggers by which feet notice the ground, and nothing else.
inline constexpr int SoleLayer = 3;
/// Of the triggers by which feet and fallen bodies notice water, and nothing else.
inline constexpr int WaderLayer = 6;

/// Tells the physics which of the game's layers meet.
void SetUpCollisionMatrix();

} // namespace Halvesk
