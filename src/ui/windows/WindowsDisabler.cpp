/*
 * Collects windows once so that they can be hidden together; hiding them raises no close request
 * here.
 */
#include "ui/windows/WindowsDisabler.h"

namespace Halvesk {

void WindowsDisabler::GatherWindows() {
    for (const Ref<WindowController>& window : Object().GetAllInChildren<WindowController>(Inactive::Include)) {
        // The list is not cleared first, so a second call adds the windows again.
        windowControllers.push_back(window);
    }
}

void WindowsDisabler::DisableAllWindows() {
    for (const Ref<WindowController>& window : windowControllers) {
        window->Object().SetActive(false);
    }
}

} // namespace Halvesk
