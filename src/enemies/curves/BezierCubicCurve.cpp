/*
 * Evaluates a cubic curve, and derives directions and distances from points taken a small step
 * apart.
 */
#include "enemies/curves/BezierCubicCurve.h"

namespace Halvesk {

Vector3 BezierCubicCurve::GetPoint(float t) const {
    const float u = 1 - t;
    return u * u * u * startPoint->Position() + 3 * u * u * t * midpoint1->Position() +
           3 * u * t * t * midpoint2->Position() + t * t * t * endPoint->Position();
}

Vector3 BezierCubicCurve::GetDirection(float t) const {
    return Normalized(GetPoint(t + directionPrecision) - GetPoint(t));
}

// Adds up chords of one step each. With 100 steps on an even straight curve of length 10, a
// distance of 0.25 from 0 takes three chords of 0.1 and returns 0.03; a distance of 0 returns
// `startingT`.
float BezierCubicCurve::GetTFromDistance(float startingT, float distanceToPast, bool /*isConsideringY*/) const {
    const float step = 1 / static_cast<float>(numberOfPoints);
    float t = startingT;
    for (float passed = 0; passed < distanceToPast; t += step) {
        const float stride = Distance(GetPoint(t), GetPoint(t + step));
        if (stride == 0) {
            break; // A curve that has shrunk to a point would never get there.
        }
        passed += stride;
    }
    return t;
}

} // namespace Halvesk
