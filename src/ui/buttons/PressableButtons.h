#pragma once

#include "platform/scene/Ref.h"

#include <string>
#include <vector>

namespace Halvesk {

class Collider;
class VrButton;

/// A button, or a platform of the main menu, that a laser could press at this moment.
struct PressableButton {
    std::string name;
    /// Its first text that is shown; empty for a button with only a picture.
    std::string caption;
    /// Its object's position is the point to aim at.
    Ref<Collider> collider;
};

/// In tree order. This walks every loaded scene.
std::vector<PressableButton> PressableButtons();

} // namespace Halvesk
