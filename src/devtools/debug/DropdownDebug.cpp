#include "devtools/debug/DropdownDebug.h"

#include "platform/widgets/Dropdown.h"

namespace Halvesk {

void DropdownDebug::ToggleDropdown() {
    if (!dropdown) {
        return;
    }
    // What the list shows decides, as it may have been closed by a choice in it.
    isShown = dropdown->IsExpanded();
    if (isShown) {
        dropdown->Hide();
    } else {
        dropdown->Show();
    }
    isShown = !isShown;
}

} // namespace Halvesk
