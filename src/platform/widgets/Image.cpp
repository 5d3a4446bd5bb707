/*
 * Turns an image's settings into fills for the painter: the outline first, so that the image
 * covers its inner edge, then the sprite or plain panel, whole or in part. A panel has no picture,
 * so its texture coordinates are distances from its centre, to go with the half size in its brush.
 */
#include "platform/widgets/Image.h"

#include "platform/widgets/WidgetPainter.h"

namespace Halvesk {
namespace {

Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

WidgetPainter::Brush PanelBrush(const Rect& panel, const Color& color, float cornerRadius, float frameWidth) {
    const Vector2 half = panel.Size() * 0.5f;
    // The radius can't exceed half the shorter side: a 10 by 4 panel asked for 8 gets 2.
    return {QuadKind::Panel, color, {half, std::min({cornerRadius, half.x, half.y}), frameWidth}};
}

/// A panel's quad is a little larger than the panel, to hold its smooth edge.
Rect QuadOfPanel(const Rect& panel) {
    return Grown(panel, 0.04f * std::min(panel.Size().x, panel.Size().y));
}

Rect AroundCenter(const Rect& rect) {
    return {rect.min - rect.Center(), rect.max - rect.Center()};
}

} // namespace

void Image::Paint(WidgetPainter& painter) const {
    const Rect rect = LocalRect();
    if (const Ref<WidgetOutline> outline = Get<WidgetOutline>(); outline && outline->IsEnabled()) {
        const Rect frame = Grown(rect, outline->width);
        const Rect quad = QuadOfPanel(frame);
        const Color lineColor = outline->color.WithAlpha(outline->color.a * color.a);
        // The band is wider than the outline so that no gap shows at the image's edge: a width of
        // 4 gives a band of 5, with 1 of it under the image.
        painter.Fill(quad, quad, AroundCenter(quad),
                     PanelBrush(frame, lineColor, cornerRadius + outline->width, outline->width * 1.25f));
    }
    if (fillAmount <= 0) {
        return;
    }

    const Rect quad = sprite ? rect : QuadOfPanel(rect);
    // The sprite's coordinates run from 1 at the bottom to 0 at the top.
    const Rect uv = sprite ? Rect{{0, 1}, {1, 0}} : AroundCenter(quad);
    WidgetPainter::Brush brush = sprite ? WidgetPainter::Brush{QuadKind::Picture, color, {}, &sprite}
                                        : PanelBrush(rect, color, cornerRadius, frameWidth);
    brush.bottomShade = bottomShade;

    if (fillAmount >= 1) {
        painter.Fill(quad, quad, uv, brush);
    } else if (fillMethod == FillMethod::Radial) {
        painter.FillSector(quad, fillAmount, uv, brush);
    } else {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        Rect part = quad;
        // Measured on the rectangle, not on the slightly larger quad: from 0 to 100, an amount of
        // 0.25 ends at 25.
        part.max[axis] = Lerp(rect.min[axis], rect.max[axis], fillAmount);
        painter.Fill(quad, part, uv, brush);
    }
}

} // namespace Halvesk
