/*
 * Builds rotations from angles, axes and directions, and blends and measures them. FromToRotation
 * works through AngleAxis, and RotateTowards turns a limit in degrees into a factor for Slerp.
 */
#include "platform/math/Quaternion.h"

namespace Halvesk {

Quaternion Euler(const Vector3& degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3{x, y, z});
}

Vector3 EulerAngles(const Quaternion& rotation) {
    const auto wrap = [](float radians) {
        const float degrees = Repeat(Degrees(radians), 360);
        // Repeat can round a tiny negative angle up to 360 itself; that becomes 0.
        return degrees < 360 ? degrees : 0;
    };
    const Vector3 right = rotation * Axis::Right;
    const Vector3 up = rotation * Axis::Up;
    const Vector3 forward = rotation * Axis::Forward;
    const float level = Length(Flat(forward));
    // The level part is never negative, so pitch stays within -90..90 before wrapping: looking up
    // by 30 degrees gives -30, reported as 330.
    const float pitch = std::atan2(-forward.y, level);

    // Looking straight up or down, yaw and roll are the same turn: report all of it as yaw.
    if (level < 0.0005f) {
        return {wrap(pitch), wrap(std::atan2(-right.z, right.x)), 0};
    }
    return {wrap(pitch), wrap(std::atan2(forward.x, forward.z)), wrap(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3{} ? Quaternion{} : glm::angleAxis(Radians(degrees), unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    const Vector3 x = Normalized(Cross(up, z));
    // Zero when `forward` is parallel to `up` or either has no direction, so `up` cannot settle
    // the roll.
    if (x == Vector3{}) {
        return FromToRotation(Axis::Forward, z);
    }
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 start = Normalized(from);
    Vector3 axis = Cross(start, Normalized(to));
    // Parallel and opposite directions have no usable cross product. Opposite ones need some
    // perpendicular axis for the half turn: from Up to Down it is Right, because Up projected
    // along itself would vanish.
    if (Length(axis) <= ShortestDirection) {
        axis = std::abs(start.y) < 0.9f ? ProjectOnPlane(Axis::Up, start) : ProjectOnPlane(Axis::Right, start);
    }
    return AngleAxis(Angle(from, to), axis);
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so a negative dot product flips `to`
    // for the short way.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // At 90 degrees apart and a limit of 30, the factor is 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = Inverse(a) * b;
    // Without the absolute value a turn could measure over 180: 270 degrees counts as 90.
    return Degrees(2 * std::atan2(Length(Vector3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

} // namespace Halvesk
