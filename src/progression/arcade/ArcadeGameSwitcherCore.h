#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Toggle;

/// Switches the main menu between arcade mode and the player's own progress.
class ArcadeGameSwitcherCore : public Component {
public:
    /// The arcade owner's toggle.
    Ref<Toggle> ArcadeModeToggle;

    virtual void ToggleArcadeMode() = 0;
    virtual void Initialize() = 0;
};

} // namespace Halvesk
