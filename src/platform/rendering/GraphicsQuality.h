#pragma once

namespace Halvesk {

/// How much the renderer may spend on a frame.
struct GraphicsQuality {
    static constexpr int Lowest = 0;
    static constexpr int Low = 2;
    static constexpr int High = 5;
    static constexpr int Highest = 6;

    static inline int level = High;
};

} // namespace Halvesk
