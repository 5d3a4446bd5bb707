/*
 * Breaks marked-up text into lines and gives each visible character a pen position. Arrange parses
 * the markup once, has a LineSetter lay the lines out downwards from y 0, again at smaller scales
 * if the text must shrink, and at last lifts the glyphs to their height in the box. LineLength
 * picks how many characters a line takes; SetLine places them and extends the extent, from which
 * the next line's top follows.
 */
#include "platform/widgets/TextLayout.h"

#include <span>
#include <utility>

namespace Halvesk {
namespace {

// As shares of the font size.
constexpr float LineHeight = 1.2f;
constexpr float BaselineDepth = 0.95f;

/// Chinese has no spaces, and breaks between any two characters except before its punctuation.
bool MayBreakBefore(char32_t character) {
    // The full stop 0x3002 lies below this range and the wide comma 0xFF0C above it, so neither is
    // split from the character before it.
    return character >= 0x3400 && character <= 0x9FFF;
}

/// Lays lines out downwards from the origin, each aligned within the box's width.
class LineSetter {
public:
    LineSetter(const TextStyle& style, float scale, float boxWidth) : style(style), scale(scale), boxWidth(boxWidth) {}

    void Set(std::span<const MarkedCharacter> rest, TextLayout& layout) const {
        layout.glyphs.clear();
        layout.extent = {};
        while (!rest.empty()) {
            // At least 1 while characters remain, so the loop ends.
            const std::size_t length = LineLength(rest);
            SetLine(rest.first(length), layout);
            rest = rest.subspan(length);
        }
    }

private:
    float SizeOf(const MarkedCharacter& marked) const { return marked.size.value_or(style.fontSize) * scale; }

    Typeface FaceOf(const MarkedCharacter& marked) const {
        return marked.isBold && style.typeface == Typeface::Body ? Typeface::Bold : style.typeface;
    }

    float AdvanceOf(const MarkedCharacter& marked) const {
        return marked.character < U' '
                   ? 0
                   : FontSource::current->Advance(FaceOf(marked), marked.character) * SizeOf(marked);
    }

    /// Counts the line break, or the spaces at which the line wraps.
    std::size_t LineLength(std::span<const MarkedCharacter> rest) const {
        float width = 0;
        std::size_t lastBreak = 0;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const char32_t character = rest[i].character;
            if (character == U'\n') {
                return i + 1;
            }
            if (i > 0 && (rest[i - 1].character == U' ' || MayBreakBefore(character))) {
                lastBreak = i;
            }
            width += AdvanceOf(rest[i]);
            // With advances of 10 in a box of 50, "hello world" passes the edge at its space,
            // which may hang over, and breaks at the w: the line takes 6 characters, the space
            // included.
            if (style.wraps && width > boxWidth && character != U' ' && i > 0) {
                // Text that can shrink does that rather than break a word.
                if (lastBreak > 0 || !style.shrinksToFit) {
                    return lastBreak > 0 ? lastBreak : i;
                }
            }
        }
        return rest.size();
    }

    void SetLine(std::span<const MarkedCharacter> line, TextLayout& layout) const {
        const std::size_t firstGlyph = layout.glyphs.size();
        float pen = 0;
        float inked = 0;
        float tallest = 0;
        for (const MarkedCharacter& marked : line) {
            const float start = std::exchange(pen, pen + AdvanceOf(marked));
            // A line break counts here too, so an empty line keeps its height.
            tallest = std::max(tallest, SizeOf(marked));
            if (marked.character > U' ') {
                layout.glyphs.push_back({marked.character, FaceOf(marked), {start, 0}, SizeOf(marked), marked.color});
                inked = pen;
            }
        }

        // Spaces at a wrap would shift centred and right-aligned lines, so wrapped text is
        // measured to its last visible character.
        const float width = style.wraps ? inked : pen;
        const float indent = (boxWidth - width) * static_cast<float>(style.align) / 2;
        // Extra spacing goes between lines, not above the first. At size 10 and spacing 1.5, the
        // second line starts at 12 + 6 = 18.
        const float top = layout.extent.y == 0 ? 0 : layout.extent.y + tallest * LineHeight * (style.lineSpacing - 1);
        for (TextLayout::Glyph& glyph : std::span(layout.glyphs).subspan(firstGlyph)) {
            glyph.pen += Vector2{indent, -top - tallest * BaselineDepth};
        }
        layout.extent = {std::max(layout.extent.x, width), top + tallest * LineHeight};
    }

    const TextStyle& style;
    float scale;
    float boxWidth;
};

} // namespace

void TextLayout::Arrange(std::string_view text, const TextStyle& style, const Vector2& box) {
    constexpr float ShrinkStep = 0.94f;
    constexpr float SmallestScale = 0.2f;
    static std::vector<MarkedCharacter> characters;
    ParseMarkup(FontSource::current ? text : "", characters);

    // Each try lays out the whole text anew, at 1, 0.94, 0.8836 and so on. If none fits, the last
    // one stays.
    for (float scale = 1; scale >= SmallestScale; scale *= ShrinkStep) {
        LineSetter(style, scale, box.x).Set(characters, *this);
        if (!style.shrinksToFit || (extent.x <= box.x && extent.y <= box.y)) {
            break;
        }
    }

    const float top = box.y - (box.y - extent.y) * static_cast<float>(style.verticalAlign) / 2;
    for (Glyph& glyph : glyphs) {
        glyph.pen.y += top;
    }
}

} // namespace Halvesk
