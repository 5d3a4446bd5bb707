#pragma once

#include "content/scenes/menu/MainMenuPieces.h"

namespace Halvesk {

/// Furnishes the spellbook's platform: its three pages, the wheel of slots, and the witch.
void AddSpellbook(const MainMenuAnchors& menu);

} // namespace Halvesk
