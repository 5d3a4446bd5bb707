#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Event.h"

namespace Halvesk {

/// One named button, trigger or stick. Its events are raised at the start of a frame, after every action and pose
/// has taken its new value.
class InputAction : public Referable {
public:
    Event<> OnPressed;
    Event<> OnReleased;
    Event<Vector2> OnChanged;

    /// It counts as pressed above `pressPoint`, and as released again a little below.
    InputAction(std::string name, float pressPoint) : name(std::move(name)), pressPoint(pressPoint) {}

    const std::string& Name() const { return name; }
    /// In 0..1; for a stick, how far it is pushed.
    float Value() const { return Length(value); }
    /// Of a stick: x to the right and y forward, each in -1..1.
    Vector2 Axes() const { return value; }
    bool IsPressed() const { return isPressed; }
    bool WasPressedThisFrame() const { return isPressed && !wasPressed; }
    bool WasReleasedThisFrame() const { return !isPressed && wasPressed; }

private:
    friend class Input;

    void Take(Vector2 newValue);
    void Announce();

    std::string name;
    float pressPoint;
    Vector2 value{};
    bool hasChanged = false;
    bool isPressed = false;
    bool wasPressed = false;
};

} // namespace Halvesk
