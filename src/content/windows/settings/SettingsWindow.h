#pragma once

#include "content/windows/Area.h"

namespace Halvesk {

class SettingsWindowController;

enum class SettingsPlace { MainMenu, SingleplayerMatch, MultiplayerMatch };

/// The player's settings in their normal and their arcade layout. Its object also has the SettingsMenu and its pinner.
SettingsWindowController& AddSettingsWindow(SceneObject& parent, SettingsPlace place);

} // namespace Halvesk
