/*
 * Keeps the chosen index within the options and the caption in step with it, and opens or closes
 * the list by activating its object.
 */
#include "platform/widgets/Dropdown.h"

#include <algorithm>

namespace Halvesk {

void Dropdown::Start() {
    Hide();
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    const int chosen = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    Hide();
    if (chosen != value) {
        // Set before the event is raised, so that listeners already read the new choice.
        value = chosen;
        ShowCaption();
        OnValueChanged(value);
    }
}

void Dropdown::Show() {
    if (list) {
        list->SetActive(true);
    }
}

void Dropdown::Hide() {
    if (list) {
        list->SetActive(false);
    }
}

void Dropdown::ShowCaption() {
    if (captionText && value < std::ssize(options)) {
        captionText->text = options[static_cast<std::size_t>(value)];
    }
}

} // namespace Halvesk
