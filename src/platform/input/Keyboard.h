#pragma once

#include "platform/input/KeyboardAndMouse.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Halvesk {

/// The desktop's keys and mouse, for what game code does beside the rig: the rig itself makes a head and two hands
/// of some of them. In a headset, and under a source without them, nothing is down and there is no pointer.
class Keyboard {
public:
    static bool IsDown(Key key);
    /// Gone down in this frame.
    static bool WentDown(Key key);
    /// Come up in this frame.
    static bool WentUp(Key key);
    /// Typed in this frame, as the keyboard's layout made it, in UTF-8.
    static const std::string& Typed();
    /// See KeyboardAndMouse::pointer.
    static std::optional<Vector2> Pointer();
    /// The view's size in the pointer's pixels.
    static Vector2 ViewSize();
    /// "Horizontal" (A and D, or the arrows left and right) and "Vertical" (S and W, or down and up), in -1..1; 0 for
    /// any other name.
    static float Axis(std::string_view name);

    /// A click of the free mouse takes it to steer the head, unless it lands on a screen button or this wants it
    /// where it points (in the pointer's pixels): then it stays a click, and the mouse stays free.
    static inline std::function<bool(Vector2)> wantsFreeClick;

    /// Called by the input layer once a frame, with what the source gave, or nothing.
    static void Take(const KeyboardAndMouse* received);
};

} // namespace Halvesk
