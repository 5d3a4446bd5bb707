#pragma once

#include "ui/windows/WindowController.h"

#include <vector>

namespace Halvesk {

/// Hides all the windows below its object at once.
class WindowsDisabler : public Component {
public:
    std::vector<Ref<WindowController>> windowControllers;

    /// Lists the windows below this object, open or not.
    void GatherWindows();
    void DisableAllWindows();
};

} // namespace Halvesk
