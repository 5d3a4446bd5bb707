/*
 * Measures how far two colours or two pictures of the same size are apart, for tests that compare
 * what was drawn.
 */
#pragma once

#include "platform/rendering/Texture.h"

#include <algorithm>
#include <cstdlib>

namespace Halvesk {

/// In the channel that differs most, of 255.
inline int Difference(PackedColor a, PackedColor b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Walks over a's pixels: at() throws if b has fewer.
inline float MeanDifference(const Bitmap& a, const Bitmap& b) {
    float sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        sum += static_cast<float>(Difference(a.pixels[i], b.pixels.at(i)));
    }
    return sum / static_cast<float>(a.pixels.size());
}

} // namespace Halvesk
