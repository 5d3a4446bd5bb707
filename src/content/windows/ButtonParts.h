#pragma once

#include "content/windows/Area.h"
#include "ui/buttons/VrButton.h"

namespace Halvesk {

class Collider;

/// Gives a button on a group of its own a box as large as the group, and the menu's sounds.
Collider& MakePressable(VrButton& button, const Area& group);

} // namespace Halvesk
