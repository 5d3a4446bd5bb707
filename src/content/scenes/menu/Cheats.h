#pragma once

#include "content/scenes/menu/MainMenuPieces.h"

namespace Halvesk {

class PresentGiftEnabler;

/// Testers' shortcuts beside the spellbook and the shop, and a screen button for the first launch, which a release
/// build switches off. Add it after both and after the gifts, whose present the fortune ball offers again.
void AddMenuCheats(const MainMenuAnchors& menu, PresentGiftEnabler& present);

} // namespace Halvesk
