#pragma once

#include "platform/widgets/Fonts.h"
#include "platform/widgets/Widget.h"

#include <unordered_map>

namespace Halvesk {

/// The distance fields of the characters drawn so far, in one picture. When it is full it starts again.
class GlyphAtlas {
public:
    static constexpr int Side = 4096;

    struct Entry {
        /// From the pen, for a font size of 1.
        Rect shape;
        /// The texture coordinates of the shape's bottom left and top right corners.
        Rect uv;
    };

    static GlyphAtlas& Shared();

    const Entry& Find(Typeface face, char32_t character);

    /// The rows in use, each Side long.
    std::span<const std::uint8_t> Rows() const { return rows; }
    /// Differs from its last reading when the rows have changed.
    int Revision() const { return revision; }

private:
    Entry Add(const GlyphField& field);

    std::unordered_map<std::uint32_t, Entry> entries;
    std::vector<std::uint8_t> rows;
    int shelfTop = 0;
    int shelfEnd = 0;
    int revision = 0;
};

} // namespace Halvesk
