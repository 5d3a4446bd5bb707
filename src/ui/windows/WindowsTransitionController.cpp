/*
 * Carries out window requests for the active menu and tracks the current and previous window
 * types. A switch is a close followed by an open, with isWindowSwitch telling the close to leave
 * the types to the open.
 */
#include "ui/windows/WindowsTransitionController.h"

#include "ui/windows/WindowController.h"

#include <algorithm>

namespace Halvesk {

void WindowsTransitionController::Enabled() {
    WhileEnabled(WindowController::OnSwitchWindowRequest, &WindowsTransitionController::SwitchWindow);
    WhileEnabled(WindowController::OnOpenWindowRequest, &WindowsTransitionController::FindAndOpenWindowOf);
    WhileEnabled(WindowController::OnCloseWindowRequest, &WindowsTransitionController::CloseWindow);
    // The former menu is deactivated so that two controllers do not answer the same request.
    if (activeController && activeController != this) {
        activeController->Object().SetActive(false);
    }
    activeController = this;
}

void WindowsTransitionController::SwitchWindow(SceneObject& windowRequestingWindowChange,
                                               WindowType requestedWindowType) {
    isWindowSwitch = true;
    CloseWindow(windowRequestingWindowChange);
    FindAndOpenWindowOf(requestedWindowType);
}

void WindowsTransitionController::CloseWindow(SceneObject& windowRequestingToBeClosed) {
    // After Settings was opened from Menu, a plain close makes Menu current and Settings previous.
    if (!isWindowSwitch) {
        std::swap(currentWindowType, previousWindowType);
    }
    isWindowSwitch = false;
    windowRequestingToBeClosed.SetActive(false);
}

void WindowsTransitionController::FindAndOpenWindowOf(WindowType requestedWindowType) {
    // Asking for the current type again must not overwrite the previous one, or a later close
    // would lead back to the same type.
    if (requestedWindowType != currentWindowType) {
        previousWindowType = std::exchange(currentWindowType, requestedWindowType);
    }
    const auto found = std::ranges::find(windowsTransition, requestedWindowType, &WindowTransition::windowType);
    if (found != windowsTransition.end()) {
        found->windowToOpen->SetActive(true);
    }
}

void WindowsTransitionController::CloseAllWindows() {
    for (const WindowTransition& transition : windowsTransition) {
        transition.windowToOpen->SetActive(false);
    }
}

} // namespace Halvesk
