#pragma once

#include "ui/windows/WindowController.h"

namespace Halvesk {

class WindowsTransitionController;

/// Opens the first window of a menu each time it is enabled, as soon as the menu's transition controller is ready.
class DefaultWindowEnabler : public WindowController {
public:
    // Set by the scene.
    WindowType defaultWindowType = WindowType::Menu;
    Ref<WindowsTransitionController> windowsTransitionController;
    WindowType autoJoinWindow = WindowType::Menu;

    /// Whether a launch goes straight into a room. The setting is on by default, but only counts in arcade mode.
    static bool IsAutoJoinInEffect();

private:
    void Enabled() override { StartRoutine(OpenWhenReady()); }
    Routine OpenWhenReady();
};

} // namespace Halvesk
