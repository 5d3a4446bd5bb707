#pragma once

#include "platform/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

namespace Halvesk {

/// `Quaternion{}` is no rotation; `a * b` turns by b first; `rotation * vector` turns the vector.
using Quaternion = glm::quat;

/// Degrees, applied about Z, then X, then Y. Positive X looks down, positive Y turns right.
Quaternion Euler(const Vector3& degrees);
Quaternion Euler(float x, float y, float z);
/// The reverse of Euler, each angle in 0..360.
Vector3 EulerAngles(const Quaternion& rotation);

Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Points Z along `forward` with Y as near to `up` as it can be. Looking along zero gives no rotation.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Axis::Up);
/// The shortest turn that takes one direction to the other.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

inline Quaternion Inverse(const Quaternion& rotation) {
    return glm::conjugate(rotation);
}

/// Both take the short way round. Lerp is cheaper; Slerp turns at an even speed.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
/// In 0..180 degrees.
float Angle(const Quaternion& a, const Quaternion& b);

} // namespace Halvesk
