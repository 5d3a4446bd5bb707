#pragma once

#include "content/windows/Area.h"

namespace Halvesk {

/// The same window serves among the first-start windows, where it leads on, and behind the settings, where it leads
/// back.
enum class OpenedFrom { FirstStart, Settings };

Area AddControlsWindow(SceneObject& parent, OpenedFrom origin);
Area AddPlayerNameWindow(SceneObject& parent, OpenedFrom origin);

} // namespace Halvesk
