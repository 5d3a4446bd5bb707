#pragma once

#include "platform/widgets/Widget.h"

namespace Halvesk {

/// On or off, shown by a mark.
class Toggle : public Component {
public:
    /// Raised by every change, also one by code.
    Event<bool> OnValueChanged;

    /// Enabled while the toggle is on.
    Ref<Widget> checkmark;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);

private:
    void Enabled() override { Show(); }
    void Show();

    bool isOn = false;
};

} // namespace Halvesk
