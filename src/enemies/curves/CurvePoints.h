/*
 * Evaluates Bezier curves by repeated linear interpolation, the cubic being a blend of two
 * quadratics that share both control points.
 */
#pragma once

#include "platform/math/Vector.h"

/// Points of Bezier curves. `t` is clamped to 0..1.
namespace Halvesk::Curves {

inline Vector3 CalculateQuadratic(const Vector3& start, const Vector3& controlPoint, const Vector3& end, float t) {
    // For 0, 4, 0 at t = 0.5 the inner blends are 2 and 2, so the curve reaches only halfway to
    // its control point.
    return Lerp(Lerp(start, controlPoint, t), Lerp(controlPoint, end, t), t);
}

inline Vector3 CalculateCubic(const Vector3& start, const Vector3& controlPoint1, const Vector3& controlPoint2,
                              const Vector3& end, float t) {
    return Lerp(CalculateQuadratic(start, controlPoint1, controlPoint2, t),
                CalculateQuadratic(controlPoint1, controlPoint2, end, t), t);
}

} // namespace Halvesk::Curves
