#include "platform/widgets/Text.h"

#include "platform/scene/Scenes.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/GlyphAtlas.h"
#include "platform/widgets/WidgetPainter.h"

namespace Halvesk {
namespace {

/// How much a glyph's field, read as 0..1, changes over one of its pixels.
constexpr float FieldPerPixel = 0.5f / GlyphField::Reach;

/// Paints a glyph, grown by `margin` on every side.
void PaintGlyph(WidgetPainter& painter, const TextLayout::Glyph& glyph, const Vector2& origin, const Color& color,
                float margin) {
    const GlyphAtlas::Entry& entry = GlyphAtlas::Shared().Find(glyph.face, glyph.character);
    const Vector2 pen = origin + glyph.pen;
    const Rect shape{pen + entry.shape.min * glyph.size, pen + entry.shape.max * glyph.size};
    const float pixels = std::min(margin / glyph.size * GlyphField::PixelsPerEm, GlyphField::Reach - 1.5f);
    painter.Fill(shape, shape, entry.uv,
                 {QuadKind::Glyph, color, {0.5f - pixels * FieldPerPixel, FieldPerPixel, 0, 0}});
}

bool IsHiddenFromAbove(const SceneObject& start) {
    for (const SceneObject* object = &start; object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
        const Ref<Canvas> canvas = object->Get<Canvas>();
        if ((group && group->IsEnabled() && group->alpha <= 0) || (canvas && !canvas->IsEnabled())) {
            return true;
        }
    }
    return false;
}

} // namespace

float Text::PreferredWidth() const {
    TextStyle natural = *this;
    natural.wraps = false;
    natural.shrinksToFit = false;
    TextLayout unbroken;
    unbroken.Arrange(text, natural, size);
    return unbroken.extent.x;
}

float Text::PreferredHeight() const {
    return Layout().extent.y;
}

std::string Text::PlainText() const {
    return WithoutMarkup(text);
}

std::vector<std::string> Text::AllShown() {
    std::vector<std::string> shown;
    for (const Text* widget : Scenes::FindAll<Text>()) {
        if (widget->IsActiveAndEnabled() && widget->color.a > 0 && !IsHiddenFromAbove(widget->Object())) {
            shown.push_back(widget->PlainText());
        }
    }
    std::erase(shown, "");
    return shown;
}

void Text::Paint(WidgetPainter& painter) const {
    const Vector2 origin = LocalRect().min;
    const auto alphaOf = [this](const TextLayout::Glyph& glyph) {
        return color.a * (glyph.color ? glyph.color->a : 1);
    };
    const std::vector<TextLayout::Glyph>& glyphs = Layout().glyphs;

    if (const Ref<WidgetOutline> outline = Get<WidgetOutline>(); outline && outline->IsEnabled()) {
        for (const TextLayout::Glyph& glyph : glyphs) {
            PaintGlyph(painter, glyph, origin, outline->color.WithAlpha(outline->color.a * alphaOf(glyph)),
                       outline->width);
        }
    }
    for (const TextLayout::Glyph& glyph : glyphs) {
        PaintGlyph(painter, glyph, origin, glyph.color.value_or(color).WithAlpha(alphaOf(glyph)), 0);
    }
}

const TextLayout& Text::Layout() const {
    const TextStyle& style = *this;
    if (text != laidOutText || style != laidOutStyle || size != laidOutSize) {
        laidOutText = text;
        laidOutStyle = style;
        laidOutSize = size;
        layout.Arrange(text, style, size);
    }
    return layout;
}

} // namespace Halvesk
