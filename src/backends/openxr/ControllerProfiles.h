#pragma once

#include <string_view>
#include <vector>

namespace Halvesk {

/// Ties an action, by its name, to a part of a controller.
struct ControllerBinding {
    std::string_view action;
    /// Below /user/hand/left or /user/hand/right. Empty where that hand has no such part.
    std::string_view left;
    std::string_view right = left;
};

/// The layout that the game suggests for one kind of controller.
struct ControllerProfile {
    std::string_view path;
    std::vector<ControllerBinding> bindings;
};

std::vector<ControllerProfile> ControllerProfiles();

} // namespace Halvesk
