/*
 * Stores the state, matches the mark to it, and then raises OnValueChanged if the state changed.
 */
#include "platform/widgets/Toggle.h"

namespace Halvesk {

void Toggle::SetIsOn(bool on) {
    const bool wasOn = std::exchange(isOn, on);
    Show();
    if (isOn != wasOn) {
        OnValueChanged(isOn);
    }
}

void Toggle::Show() {
    if (checkmark) {
        checkmark->SetEnabled(isOn);
    }
}

} // namespace Halvesk
