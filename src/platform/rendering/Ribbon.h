#pragma once

#include "platform/rendering/DrawList.h"
#include "platform/rendering/LineRenderer.h"

namespace Halvesk {

/// Draws a band through `count` points, which `pointAt(index)` gives in world space from its start to its end.
template <class PointAt>
void DrawRibbon(DrawList& list, const RibbonStyle& style, std::size_t count, PointAt pointAt) {
    float length = 0;
    for (std::size_t i = 1; i < count; ++i) {
        length += Distance(pointAt(i - 1), pointAt(i));
    }
    if (length <= ShortestDirection || !list.Sees(pointAt(0), length + style.startWidth)) {
        return;
    }

    list.BeginQuads(pointAt(0));
    std::array<QuadVertex, 4> corners;
    float travelled = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 point = pointAt(i);
        const Vector3 before = pointAt(i == 0 ? 0 : i - 1);
        const Vector3 heading = Normalized(point - before) + Normalized(pointAt(std::min(i + 1, count - 1)) - point);
        travelled += Distance(before, point);
        const float share = travelled / length;
        const Vector3 side = Normalized(Cross(heading, list.Viewpoint().position - point)) *
                             (Lerp(style.startWidth, style.endWidth, share) / 2);
        const PackedColor color = Packed(style.gradient.At(share));

        corners[0] = corners[3];
        corners[1] = corners[2];
        corners[2] = {point + side, {0, 1}, color, {}, QuadKind::Ribbon, ToByte(style.glow)};
        corners[3] = {point - side, {0, -1}, color, {}, QuadKind::Ribbon, ToByte(style.glow)};
        if (i > 0) {
            list.AddQuad(corners);
        }
    }
}

} // namespace Halvesk
