/*
 * Holds the vector operations that need more than one step. Directions pass through Normalized,
 * which turns a too short vector into zero, and the code here relies on that.
 */
#include "platform/math/Vector.h"

namespace Halvesk {

Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test keeps a negative step from dividing by zero.
    if (distance == 0 || distance <= maxStep) {
        return to;
    }
    return from + (to - from) / distance * maxStep;
}

Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& normal) {
    const Vector3 unit = Normalized(normal);
    // A normal without direction leaves the vector unchanged.
    return vector - unit * Dot(vector, unit);
}

float Angle(const Vector3& a, const Vector3& b) {
    const Vector3 from = Normalized(a);
    const Vector3 to = Normalized(b);
    if (from == Vector3{} || to == Vector3{}) {
        return 0;
    }
    return Degrees(std::atan2(Length(Cross(from, to)), Dot(from, to)));
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Sign counts zero as positive, so a zero cross product never gives a negative angle.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

bool IsFinite(const Vector3& vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

} // namespace Halvesk
