#pragma once

#include <cstddef>

namespace Halvesk {

/// What was copied to the graphics card in one frame: meshes and pictures go there when they are first drawn.
struct GpuUploads {
    int meshes = 0;
    int sprites = 0;
    std::size_t bytes = 0;
    /// Of the time on the drawing thread.
    double milliseconds = 0;
};

} // namespace Halvesk
