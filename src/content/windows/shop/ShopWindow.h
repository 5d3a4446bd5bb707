#pragma once

#include "platform/scene/SceneObject.h"

namespace Halvesk {

class ShopController;

/// The shop's board with its message window, and the controllers behind them. The items are the caller's.
ShopController& AddShopWindow(SceneObject& parent);

} // namespace Halvesk
