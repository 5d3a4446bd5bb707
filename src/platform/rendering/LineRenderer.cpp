/*
 * Draws the points as a ribbon, taking each to world space first if they are local.
 */
#include "platform/rendering/LineRenderer.h"

#include "platform/rendering/Ribbon.h"

namespace Halvesk {

void LineRenderer::Draw(DrawList& list) const {
    DrawRibbon(list, *this, points.size(),
               [this](std::size_t i) { return isLocal ? Object().TransformPoint(points[i]) : points[i]; });
}

} // namespace Halvesk
