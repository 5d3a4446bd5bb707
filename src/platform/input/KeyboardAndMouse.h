#pragma once

#include "platform/math/Vector.h"

#include <bitset>

namespace Halvesk {

/// Keys go by their place on an American keyboard, so that W, A, S and D lie together in every layout.
enum class Key { W, A, S, D, Q, E, F, G, H, P, R, V, One, Two, Three, Four, Tab, Escape, LeftButton, RightButton };

/// What a desktop window has received since the last frame.
struct KeyboardAndMouse {
    using Keys = std::bitset<32>;

    /// What Input::DeviceModel() gives on the desktop.
    static constexpr const char* ModelName = "Mouse and keyboard";

    /// Down now. A key that was tapped between two frames is down for one.
    Keys down;
    /// Gone down since the last frame.
    Keys pressed;
    /// In pixels, x to the right and y down.
    Vector2 mouseMotion{};
    /// In notches away from the player.
    float wheel = 0;

    bool IsDown(Key key) const { return down[static_cast<std::size_t>(key)]; }
    bool WasPressed(Key key) const { return pressed[static_cast<std::size_t>(key)]; }
};

} // namespace Halvesk
