/*
 * Stores an action's value for the frame, derives its pressed state from it, and later raises the
 * events that follow from the difference.
 */
#include "platform/input/InputAction.h"

#include <utility>

namespace Halvesk {

void InputAction::Take(Vector2 newValue) {
    constexpr float releaseShare = 0.75f;
    hasChanged = std::exchange(value, newValue) != newValue;
    wasPressed = isPressed;
    // With a press point of 0.5 it is pressed above 0.5 and stays so until the value is 0.375 or
    // less, so a trembling finger does not press repeatedly.
    isPressed = Value() > (wasPressed ? pressPoint * releaseShare : pressPoint);
}

void InputAction::Announce() {
    if (hasChanged) {
        OnChanged(value);
    }
    if (WasPressedThisFrame()) {
        OnPressed();
    } else if (WasReleasedThisFrame()) {
        OnReleased();
    }
}

} // namespace Halvesk
