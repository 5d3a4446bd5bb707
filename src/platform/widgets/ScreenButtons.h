#pragma once

#include "platform/math/Vector.h"

#include <span>
#include <string>
#include <string_view>

namespace Halvesk {

/// A button over the desktop view, in the pointer's pixels (see KeyboardAndMouse::pointer), from the top left.
struct ScreenButton {
    std::string label;
    Vector2 position{};
    Vector2 size{};

    bool Contains(const Vector2& point) const;
};

/// Buttons that code asks for anew in every frame, before the draw, and that the free mouse presses. They are drawn
/// over the desktop view and any picture of it.
class ScreenButtons {
public:
    /// Shows the button in this frame. True in the frame in which the free mouse's left button goes down on it.
    static bool Button(const Vector2& position, const Vector2& size, std::string_view label);
    /// Those of the last frame drawn.
    static std::span<const ScreenButton> Shown();
    /// Whether one of the last frame's buttons lies under the point.
    static bool IsUnder(const Vector2& point);
};

} // namespace Halvesk
