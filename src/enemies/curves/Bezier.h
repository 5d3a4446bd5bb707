#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

/// A quadratic curve between three objects: one bent leg of a route.
class Bezier : public Component {
public:
    static constexpr float EPSILON = 0.01f; ///< The tolerance of the length's search.

    // Set by the scene.
    Ref<SceneObject> start;
    Ref<SceneObject> end;
    Ref<SceneObject> controlPoint;
    float curveSmoothness = 4; ///< The length of the chord from which the length is estimated.

    /// Estimated once, when the component starts.
    float BezierCurveLength = 0;
    std::vector<Vector3> PositionsOnBezierCurve;

    /// `t` is clamped to 0..1.
    static Vector3 CalculateQuadraticBezierCurvePoint(const Vector3& start, const Vector3& end, const Vector3& p1,
                                                      float t);
    Vector3 CalculateQuadraticBezierCurvePoint(float t) const;
    /// Finds the share of the curve that a chord of `smoothnesFactor` spans, and scales that chord up to the whole.
    static float CalculateBezierCurveLength(const Vector3& start, const Vector3& end, const Vector3& p1,
                                            float smoothnesFactor);

    void EnableBezierCurve(int numberOfBezierCurvePoints);
    void DisableBezierCurve();

private:
    void Start() override;
};

} // namespace Halvesk
