#pragma once

#include "content/scenes/menu/MainMenuPieces.h"

namespace Halvesk {

/// The armourer's stall with every item, and the shop's board. Add it after the menu's equipment.
void AddShop(const MainMenuAnchors& menu);

} // namespace Halvesk
