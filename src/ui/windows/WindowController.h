#pragma once

#include "platform/scene/Component.h"
#include "ui/windows/WindowType.h"

namespace Halvesk {

/// The base of every window. A window is open exactly while its object is active, and knows no other window: it raises
/// a request, which the scene's WindowsTransitionController has answered by the time the raise returns.
class WindowController : public Component {
public:
    /// Closes the requesting window and opens another.
    static inline Event<SceneObject&, WindowType> OnSwitchWindowRequest;
    static inline Event<SceneObject&> OnCloseWindowRequest;
    /// Opens a window on top, closing nothing.
    static inline Event<WindowType> OnOpenWindowRequest;

protected:
    void SwitchTo(WindowType type) { OnSwitchWindowRequest(Object(), type); }
};

/// Names the window that its object leads to.
class WindowToOpenData : public Component {
public:
    WindowType windowToOpen = WindowType::Menu;

    WindowType WindwoToOpen() const { return windowToOpen; }
};

} // namespace Halvesk
