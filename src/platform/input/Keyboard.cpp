/*
 * Keeps one frame of keyboard and mouse state and answers the queries from it. Take swaps in the
 * new frame, and saves the old held keys first so that WentUp can compare the two.
 */
#include "platform/input/Keyboard.h"

#include <algorithm>

namespace Halvesk {
namespace {

KeyboardAndMouse current;
KeyboardAndMouse::Keys wasDown;

// Holding both keys gives 1 - 1 = 0, so opposite keys cancel out.
float KeyAxis(Key negative, Key positive) {
    return static_cast<float>(Keyboard::IsDown(positive)) - static_cast<float>(Keyboard::IsDown(negative));
}

} // namespace

bool Keyboard::IsDown(Key key) {
    return current.IsDown(key);
}

bool Keyboard::WentDown(Key key) {
    return current.WasPressed(key);
}

bool Keyboard::WentUp(Key key) {
    return wasDown[static_cast<std::size_t>(key)] && !current.IsDown(key);
}

const std::string& Keyboard::Typed() {
    return current.typed;
}

std::optional<Vector2> Keyboard::Pointer() {
    return current.pointer;
}

Vector2 Keyboard::ViewSize() {
    return {current.viewWidth, KeyboardAndMouse::ViewHeight};
}

float Keyboard::Axis(std::string_view name) {
    if (name == "Horizontal") {
        // D and Right together add up to 2, which the clamp brings back to 1.
        return std::clamp(KeyAxis(Key::A, Key::D) + KeyAxis(Key::Left, Key::Right), -1.0f, 1.0f);
    }
    if (name == "Vertical") {
        return std::clamp(KeyAxis(Key::S, Key::W) + KeyAxis(Key::Down, Key::Up), -1.0f, 1.0f);
    }
    return 0;
}

void Keyboard::Take(const KeyboardAndMouse* received) {
    wasDown = current.down;
    // With nothing received the state is empty, so keys held until now report WentUp once.
    current = received ? *received : KeyboardAndMouse{};
    // A key that was tapped between two frames is down for this one.
    current.down |= current.pressed;
}

} // namespace Halvesk
