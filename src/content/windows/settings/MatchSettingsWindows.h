#pragma once

#include "ui/windows/WindowsTransitionController.h"

namespace Halvesk {

class SettingMenuArcadePinner;

/// The windows behind a match's settings button, all closed. Their back button asks for WindowType::Menu.
struct MatchSettingsWindows {
    /// The settings, the controls and the player's name: append them to each transition controller of the menu.
    std::vector<WindowTransition> transitions;
    SettingMenuArcadePinner& pinner;
};

MatchSettingsWindows AddMatchSettingsWindows(SceneObject& parent, bool isMultiplayer);

} // namespace Halvesk
