#pragma once

#include "platform/math/Vector.h"

#include <bitset>
#include <optional>
#include <string>

namespace Halvesk {

/// Keys go by their place on an American keyboard, so that W, A, S and D lie together in every layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine,
    Up, Down, Left, Right, Space, Tab, Escape, Backspace,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftButton, RightButton
};
// clang-format on

/// What a desktop window has received since the last frame.
struct KeyboardAndMouse {
    using Keys = std::bitset<64>;

    /// What Input::DeviceModel() gives on the desktop.
    static constexpr const char* ModelName = "Mouse and keyboard";
    /// The height of the view in the units of `pointer`, which are pixels of a view of 1280x720.
    static constexpr float ViewHeight = 720;

    /// Down now. A key that was tapped between two frames is down for one.
    Keys down;
    /// Gone down since the last frame.
    Keys pressed;
    /// In pixels, x to the right and y down.
    Vector2 mouseMotion{};
    /// In notches away from the player.
    float wheel = 0;
    /// Where a free mouse points, from the view's top left, x to the right and y down, in pixels of a view 720 high
    /// (a taller window counts more of its own pixels to each). None while the mouse steers the head.
    std::optional<Vector2> pointer;
    /// The view's width in the same pixels.
    float viewWidth = 1280;
    /// Typed since the last frame, as the keyboard's layout made it, in UTF-8.
    std::string typed;

    static Keys Only(Key key) { return Keys().set(static_cast<std::size_t>(key)); }
    bool IsDown(Key key) const { return down[static_cast<std::size_t>(key)]; }
    bool WasPressed(Key key) const { return pressed[static_cast<std::size_t>(key)]; }
};

} // namespace Halvesk
