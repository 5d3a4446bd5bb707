#pragma once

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

    /// The plain text of every text that is now enabled and neither empty nor faded out, in tree order.
    static std::vector<std::string> AllShown();

    void Paint(WidgetPainter& painter) const override;

private:
    const TextLayout& Layout() const;

    // The last layout, and what it was made from.
    mutable TextLayout layout;
    mutable std::string laidOutText;
    mutable TextStyle laidOutStyle;
    mutable Vector2 laidOutSize{};
};

} // namespace Halvesk
