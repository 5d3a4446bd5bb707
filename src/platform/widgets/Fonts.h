#pragma once

#include "platform/math/Vector.h"

#include <cstdint>
#include <vector>

namespace Halvesk {

/// Each face falls back to one that has Chinese and Korean.
enum class Typeface : std::uint8_t {
    Body,
    Bold,
    Title, ///< Heavy, with serifs.
};

/// A character's shape as a field of distances to its edge: 128 on the edge, more inside.
struct GlyphField {
    static constexpr int PixelsPerEm = 56;
    /// The distance in pixels at which the field reaches 0 and 255.
    static constexpr int Reach = 8;

    int width = 0;
    int height = 0;
    /// From the pen to the top left corner, in pixels, with Y up.
    int left = 0;
    int top = 0;
    /// Row by row from the top.
    std::vector<std::uint8_t> distances;
};

/// The library that knows the shapes of characters.
class FontSource {
public:
    virtual ~FontSource() = default;

    /// How far the character moves the pen, as a share of the font size.
    virtual float Advance(Typeface face, char32_t character) = 0;
    virtual GlyphField Rasterize(Typeface face, char32_t character) = 0;

    /// Text can be neither measured nor drawn without one.
    static inline FontSource* current = nullptr;
};

} // namespace Halvesk
