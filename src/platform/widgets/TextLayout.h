#pragma once

#include "platform/widgets/Fonts.h"
#include "platform/widgets/Markup.h"

namespace Halvesk {

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
    /// The em, in the object's units; a line is 1.2 times as high.
    float fontSize = 32;
    Typeface typeface = Typeface::Body;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines at the rectangle's width. Otherwise they run over it.
    bool wraps = false;
    /// Makes the font smaller until the text fits the rectangle.
    bool shrinksToFit = false;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// Where each character of a text stands in a box whose bottom left corner is the origin.
struct TextLayout {
    struct Glyph {
        char32_t character;
        Typeface face;
        /// On the baseline.
        Vector2 pen;
        float size;
        std::optional<Color> color;
    };

    std::vector<Glyph> glyphs;
    /// Of the lines together.
    Vector2 extent{};

    void Arrange(std::string_view text, const TextStyle& style, const Vector2& box);
};

} // namespace Halvesk
