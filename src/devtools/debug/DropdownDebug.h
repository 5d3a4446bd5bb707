#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Dropdown;

/// Opens and closes a dropdown's list from a button of its own, to try the list out.
class DropdownDebug : public Component {
public:
    Ref<Dropdown> dropdown;

    bool IsShown() const { return isShown; }
    void ToggleDropdown();

private:
    bool isShown = false;
};

} // namespace Halvesk
