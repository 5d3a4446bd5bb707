#pragma once

#include "content/scenes/menu/MainMenuPieces.h"

namespace Halvesk {

class PresentGiftEnabler;

/// Beside the main platform: the one-time present on its pedestal to the player's left, and the daily sack of gold
/// on a stall to his right, both within reach of the menu hands.
PresentGiftEnabler& AddMenuGifts(const MainMenuAnchors& menu, SceneObject& eye);

} // namespace Halvesk
