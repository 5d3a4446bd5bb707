#pragma once

#include "platform/math/Scalar.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Halvesk {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4 = glm::mat4;

/// Space is left-handed: X right, Y up, Z forward.
namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Left{-1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};
} // namespace Axis

/// A vector this long or shorter has no direction.
inline constexpr float ShortestDirection = 0.00001f;

// GLM's own operators refuse `vector * 2`.
constexpr Vector3 operator*(const Vector3& vector, float factor) {
    return {vector.x * factor, vector.y * factor, vector.z * factor};
}

constexpr Vector3 operator*(float factor, const Vector3& vector) {
    return vector * factor;
}

constexpr Vector3 operator/(const Vector3& vector, float divisor) {
    return {vector.x / divisor, vector.y / divisor, vector.z / divisor};
}

constexpr float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr float SquaredLength(const Vector3& vector) {
    return Dot(vector, vector);
}

inline float Length(const Vector3& vector) {
    return std::sqrt(SquaredLength(vector));
}

inline float Length(const Vector2& vector) {
    return glm::length(vector);
}

inline float Distance(const Vector3& a, const Vector3& b) {
    return Length(b - a);
}

/// Zero for a vector without a direction.
inline Vector3 Normalized(const Vector3& vector) {
    const float length = Length(vector);
    return length > ShortestDirection ? vector / length : Vector3{};
}

/// The vector without its height.
constexpr Vector3 Flat(const Vector3& vector) {
    return {vector.x, 0, vector.z};
}

inline Vector3 Lerp(const Vector3& from, const Vector3& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Returns the target exactly on arrival.
Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep);
Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& normal);
/// In 0..180 degrees; 0 when either has no direction.
float Angle(const Vector3& a, const Vector3& b);
/// In -180..180 degrees, positive for a clockwise turn seen from the tip of the axis.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
bool IsFinite(const Vector3& vector);

} // namespace Halvesk
