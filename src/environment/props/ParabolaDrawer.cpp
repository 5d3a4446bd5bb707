/*
 * Samples a quadratic Bezier curve between two objects once at start and stores the points in the
 * line renderer, in world space. Later movement of the ends does not redraw it.
 */
#include "environment/props/ParabolaDrawer.h"

#include "platform/rendering/LineRenderer.h"

#include <algorithm>

namespace Halvesk {

void ParabolaDrawer::Start() {
    if (start && end) {
        DrawParabola(start->Position(), end->Position(), height, steps);
    }
}

void ParabolaDrawer::DrawParabola(const Vector3& from, const Vector3& to, float rise, int count) {
    const Ref<LineRenderer> line = Object().Get<LineRenderer>();
    // A count below one would divide by zero below; the line then keeps its old points.
    if (!line || count < 1) {
        return;
    }
    // The curve reaches only half the control point's rise: between ends at height 0 with a rise
    // of 20, the control lies at 20 and the middle of the curve at 10.
    const Vector3 control = (from + to) / 2 + Axis::Up * rise;
    line->isLocal = false;
    line->points.clear();
    for (int index = 0; index <= count; ++index) {
        line->points.push_back(
            GetPointQuadraticBezierCurve(from, control, to, static_cast<float>(index) / static_cast<float>(count)));
    }
}

Vector3 ParabolaDrawer::GetPointQuadraticBezierCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float rest = 1 - t;
    return p0 * (rest * rest) + p1 * (2 * rest * t) + p2 * (t * t);
}

} // namespace Halvesk
