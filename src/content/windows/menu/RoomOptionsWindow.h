#pragma once

#include "content/windows/Area.h"

namespace Halvesk {

/// The window of MatchSettingsMenuController: what the creator of a room chooses, and its password.
Area AddRoomOptionsWindow(SceneObject& parent);

} // namespace Halvesk
