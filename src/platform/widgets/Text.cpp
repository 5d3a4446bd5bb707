/*
 * Turns text into glyph quads and keeps them between frames. Paint asks ShapingNow what the quads
 * depend on, which first brings the layout up to date; if that differs from what the kept quads
 * were made from, MakeQuads builds them anew. PaintKept then places and fades them. The mutable
 * members are this cache, filled from const methods.
 */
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
    // The margin goes from the object's units to pixels of the glyph's field. Its cap keeps the
    // threshold passed below above zero: with pixels at Reach - 1.5, it comes to 0.75 / Reach.
    const float pixels = std::min(margin / glyph.size * GlyphField::PixelsPerEm, GlyphField::Reach - 1.5f);
    painter.Fill(shape, shape, entry.uv,
                 {QuadKind::Glyph, color, {0.5f - pixels * FieldPerPixel, FieldPerPixel, 0, 0}});
}

bool IsHiddenFromAbove(const SceneObject& start) {
    for (const SceneObject* object = &start; object; object = object->Parent()) {
        // One enabled group at alpha 0, or one disabled canvas, on the object or above it is
        // enough to hide the text.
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
    // A changed copy of the style goes through a layout of its own, so the kept layout and its
    // revision stay as they are.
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

std::vector<std::string> Text::AllShown(std::string_view underPath) {
    std::vector<std::string> shown;
    for (const Text* widget : Scenes::FindAll<Text>()) {
        if (widget->IsActiveAndEnabled() && widget->color.a > 0 && !IsHiddenFromAbove(widget->Object()) &&
            (underPath.empty() || widget->Object().Path().starts_with(underPath))) {
            shown.push_back(widget->PlainText());
        }
    }
    std::erase(shown, "");
    return shown;
}

void Text::Paint(WidgetPainter& painter) const {
    if (const Shaping now = ShapingNow(); now != quadsShapedBy) {
        MakeQuads(now);
    }
    painter.PaintKept(quads, alphaShares, color.a);
}

Text::Shaping Text::ShapingNow() const {
    // Must come first: it may raise layoutRevision, which is read next.
    Layout();
    Shaping shaping{.layoutRevision = layoutRevision,
                    .origin = LocalRect().min,
                    .color = color.WithAlpha(1),
                    .atlasRevision = GlyphAtlas::Shared().Revision()};
    if (const Ref<WidgetOutline> outline = Get<WidgetOutline>(); outline && outline->IsEnabled()) {
        shaping.isOutlined = true;
        shaping.outlineColor = outline->color;
        shaping.outlineWidth = outline->width;
    }
    return shaping;
}

void Text::MakeQuads(const Shaping& shaping) const {
    // A glyph's own alpha multiplies the text's: 0.5 in a text at 0.5 ends at 0.25, before any
    // fade from the parents.
    const auto shareOf = [](const TextLayout::Glyph& glyph) { return glyph.color ? glyph.color->a : 1; };
    // A glyph whose shape is empty gets no quad.
    const auto paint = [&] {
        quads.clear();
        alphaShares.clear();
        WidgetPainter painter(quads);
        if (shaping.isOutlined) {
            // The outlines are all painted before the first glyph body, so that no outline covers
            // a neighbouring letter.
            for (const TextLayout::Glyph& glyph : layout.glyphs) {
                const float share = shaping.outlineColor.a * shareOf(glyph);
                PaintGlyph(painter, glyph, shaping.origin, shaping.outlineColor.WithAlpha(share), shaping.outlineWidth);
                // Adds a share only if PaintGlyph added four corners, so that quad n and share n
                // stay a pair.
                alphaShares.resize(quads.size() / 4, share);
            }
        }
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            PaintGlyph(painter, glyph, shaping.origin, glyph.color.value_or(color).WithAlpha(shareOf(glyph)), 0);
            alphaShares.resize(quads.size() / 4, shareOf(glyph));
        }
    };

    // A glyph new to the atlas changes it, and if the atlas had to start again, the quads made before it point to
    // what is gone: they are made once more. Should the atlas change again, the text is shaped again when next
    // painted.
    quadsShapedBy = shaping;
    paint();
    if (const int revision = GlyphAtlas::Shared().Revision(); revision != shaping.atlasRevision) {
        quadsShapedBy->atlasRevision = revision;
        paint();
    }
}

const TextLayout& Text::Layout() const {
    const TextStyle& style = *this;
    // Text, size and style are plain public fields that change without notice, so they are
    // compared at each call.
    if (text != laidOutText || style != laidOutStyle || size != laidOutSize) {
        laidOutText = text;
        laidOutStyle = style;
        laidOutSize = size;
        layout.Arrange(text, style, size);
        ++layoutRevision;
    }
    return layout;
}

} // namespace Halvesk
