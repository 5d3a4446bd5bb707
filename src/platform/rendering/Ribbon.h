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

    // The graphics card turns each point's width to face the eyes.
    list.BeginRibbon(pointAt(0));
    float travelled = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 point = pointAt(i);
        const Vector3 before = pointAt(i == 0 ? 0 : i - 1);
        travelled += Distance(before, point);
        const float share = travelled / length;
        list.AddRibbonPoint(
            {.position = point,
             .halfWidth = Lerp(style.startWidth, style.endWidth, share) / 2,
             .heading = Normalized(point - before) + Normalized(pointAt(std::min(i + 1, count - 1)) - point),
             .color = Packed(style.gradient.At(share)),
             .glow = ToByte(style.glow)});
    }
}

} // namespace Halvesk
