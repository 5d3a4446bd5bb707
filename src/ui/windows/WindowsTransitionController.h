#pragma once

#include "platform/scene/Component.h"
#include "platform/system/GameState.h"
#include "ui/windows/WindowType.h"

#include <vector>

namespace Halvesk {

/// One window of a menu, and the type it answers to.
struct WindowTransition {
    WindowType windowType = WindowType::Menu;
    Ref<SceneObject> windowToOpen;
};

/// Answers the requests of WindowController for one menu. Enabling one deactivates the object of the one before it,
/// so give it an object of its own.
class WindowsTransitionController : public Component {
public:
    // Set by the scene.
    std::vector<WindowTransition> windowsTransition;

    /// Both survive scene loads.
    static WindowType CurrentWindowType() { return currentWindowType; }
    static WindowType PreviousWindowType() { return previousWindowType; }
    static Ref<WindowsTransitionController> ActiveController() { return activeController; }

    bool IsActive() const { return IsActiveAndEnabled(); }

    void SwitchWindow(SceneObject& windowRequestingWindowChange, WindowType requestedWindowType);
    /// Outside a switch, the previous window type becomes the current one again.
    void CloseWindow(SceneObject& windowRequestingToBeClosed);
    /// A type that this menu does not list becomes the current one, but opens nothing.
    void FindAndOpenWindowOf(WindowType requestedWindowType);
    void CloseAllWindows();

protected:
    void Enabled() override;

private:
    static inline WindowType currentWindowType = WindowType::Menu;
    static inline WindowType previousWindowType = WindowType::Menu;
    static inline const auto kept = GameState::Initial(currentWindowType, previousWindowType);
    static inline Ref<WindowsTransitionController> activeController;

    bool isWindowSwitch = false;
};

} // namespace Halvesk
