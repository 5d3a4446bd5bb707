#pragma once

#include "platform/system/GameState.h"

#include <algorithm>
#include <cmath>

namespace Halvesk {

/// The share of a view's pixels that the scene is drawn at, each way. Below 1 the scene is drawn into a smaller
/// picture and stretched over the window or the headset's eye, each of its pixels a block; a change counts from the
/// next frame on.
struct RenderScale {
    static constexpr float Full = 1;
    /// The least that a view is drawn at: at it a 1280 by 720 window shows 13 by 8 blocks.
    static constexpr float Least = 0.01f;

    static float Current() { return scale; }
    static void Set(float wanted) { scale = std::clamp(wanted, Least, Full); }

    /// The pixels that one side of a view of `fullPixels` is drawn with; never fewer than one.
    static int Pixels(int fullPixels) {
        return std::max(1, static_cast<int>(std::ceil(static_cast<float>(fullPixels) * scale - 0.001f)));
    }

private:
    static inline float scale = Full;
    static inline const auto kept = GameState::Initial(scale);
};

} // namespace Halvesk
