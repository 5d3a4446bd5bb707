#pragma once

#include "content/scenes/menu/MainMenuPieces.h"

namespace Halvesk {

/// Testers' shortcuts beside the spellbook and the shop, and a screen button for the first launch, which a release
/// build switches off. Add it after both.
void AddMenuCheats(const MainMenuAnchors& menu);

} // namespace Halvesk
