#pragma once

#include "platform/rendering/Quad.h"
#include "platform/widgets/TextLayout.h"
#include "platform/widgets/Widget.h"

namespace Halvesk {

/// UTF-8 text in the widget's rectangle, in any of the game's scripts. It understands "\n", `<b>`, `<size=40>` and
/// `<color=#RRGGBB>` (also with alpha, or a name such as red); anything else is shown as it is. Pass what players
/// typed through EscapeMarkup.
class Text : public Widget, public TextStyle {
public:
    std::string text;

    /// The width of the longest line if nothing wraps or shrinks, in the object's units. Right at once.
    float PreferredWidth() const;
    /// The height of the lines as they are laid out in the rectangle.
    float PreferredHeight() const;
    /// The text as it is read, without markup.
    std::string PlainText() const;

    /// The plain text of every text that is now enabled and neither empty nor faded out, in tree order; or of those
    /// alone whose object's path begins so.
    static std::vector<std::string> AllShown(std::string_view underPath = {});

    void Paint(WidgetPainter& painter) const override;

private:
    /// What the glyphs' quads are made from, besides the layout. The text's alpha is left to the painting.
    struct Shaping {
        std::uint32_t layoutRevision = 0;
        Vector2 origin{};
        Color color;
        bool isOutlined = false;
        Color outlineColor;
        float outlineWidth = 0;
        int atlasRevision = 0;

        bool operator==(const Shaping&) const = default;
    };

    const TextLayout& Layout() const;
    Shaping ShapingNow() const;
    void MakeQuads(const Shaping& shaping) const;

    // The last layout, and what it was made from.
    mutable TextLayout layout;
    mutable std::string laidOutText;
    mutable TextStyle laidOutStyle;
    mutable Vector2 laidOutSize{};
    mutable std::uint32_t layoutRevision = 0;

    // The glyphs' quads in the object's plane, four corners each, and each one's share of the text's alpha. They
    // stay while the text only moves, turns or fades.
    mutable std::vector<QuadVertex> quads;
    mutable std::vector<float> alphaShares;
    mutable std::optional<Shaping> quadsShapedBy;
};

} // namespace Halvesk
