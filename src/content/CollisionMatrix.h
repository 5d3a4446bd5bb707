#pragma once

namespace Halvesk {

/// Of the triggers by which feet notice the ground, and nothing else.
inline constexpr int SoleLayer = 3;
/// Of the triggers by which feet and fallen bodies notice water, and nothing else.
inline constexpr int WaderLayer = 6;
/// Of the triggers by which props notice the arrows that go into them, and nothing else: a keg's, carried by its body,
/// is then searched against nothing but arrows in each step.
inline constexpr int ArrowTouchLayer = 7;

/// Tells the physics which of the game's layers meet.
void SetUpCollisionMatrix();

} // namespace Halvesk
