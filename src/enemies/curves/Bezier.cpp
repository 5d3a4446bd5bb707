/*
 * Works out points on a quadratic curve and, as the component starts, estimates the curve's length
 * from its three objects.
 */
#include "enemies/curves/Bezier.h"

#include "enemies/curves/CurvePoints.h"

#include <algorithm>

namespace Halvesk {

Vector3 Bezier::CalculateQuadraticBezierCurvePoint(const Vector3& start, const Vector3& end, const Vector3& p1,
                                                   float t) {
    return Curves::CalculateQuadratic(start, p1, end, t);
}

Vector3 Bezier::CalculateQuadraticBezierCurvePoint(float t) const {
    return CalculateQuadraticBezierCurvePoint(start->Position(), end->Position(), controlPoint->Position(), t);
}

// Halves its way to the `t` whose chord from the start is about `smoothnesFactor` long. On an even
// straight curve of 20 with a factor of 4, it tries 0.5, 0.25, 0.125 and so on towards 0.2, and 4
// / 0.2 gives 20. Ends closer together than the factor return their plain distance.
float Bezier::CalculateBezierCurveLength(const Vector3& start, const Vector3& end, const Vector3& p1,
                                         float smoothnesFactor) {
    float chord = Distance(start, end);
    if (chord < smoothnesFactor) {
        return chord;
    }
    float t = 1;
    // Should the tolerance never be met, the step halves down to zero and ends the search.
    for (float step = 0.5f; step > 0 && std::abs(chord - smoothnesFactor) > EPSILON; step /= 2) {
        t += chord > smoothnesFactor ? -step : step;
        chord = Distance(start, CalculateQuadraticBezierCurvePoint(start, end, p1, t));
    }
    return chord / t;
}

void Bezier::EnableBezierCurve(int numberOfBezierCurvePoints) {
    PositionsOnBezierCurve.assign(static_cast<std::size_t>(numberOfBezierCurvePoints) + 1, {});
}

void Bezier::DisableBezierCurve() {
    std::ranges::fill(PositionsOnBezierCurve, Vector3{});
}

void Bezier::Start() {
    BezierCurveLength =
        CalculateBezierCurveLength(start->Position(), end->Position(), controlPoint->Position(), curveSmoothness);
}

} // namespace Halvesk
