/*
 * Turns an eye's pose and edge tangents into a clip matrix and side planes.
 */
#include "platform/rendering/Eye.h"

#include <glm/ext/matrix_transform.hpp>

namespace Halvesk {

Eye Eye::Centered(const Pose& pose, float verticalDegrees, float aspect) {
    const float up = std::tan(Radians(verticalDegrees) / 2);
    return {pose, -up * aspect, up * aspect, -up, up};
}

Matrix4 Eye::WorldToClip(float nearPlane, float farPlane) const {
    const float depth = farPlane - nearPlane;
    // Each inner brace is a column. W becomes the local Z, so near 1 and far 3 give a depth of (2z
    // - 3) / z: -1 at 1, and 1 at 3.
    const Matrix4 projection{
        {2 / (right - left), 0, 0, 0},
        {0, 2 / (top - bottom), 0, 0},
        {-(right + left) / (right - left), -(top + bottom) / (top - bottom), (farPlane + nearPlane) / depth, 1},
        {0, 0, -2 * farPlane * nearPlane / depth, 0}};
    return projection * WorldToLocal(pose);
}

std::array<Vector4, 4> Eye::Sides() const {
    const auto plane = [this](const Vector3& inwards) {
        const Vector3 normal = pose.rotation * Normalized(inwards);
        // A point is on the inner side where its dot product with the normal, plus W, is above 0.
        return Vector4{normal, -Dot(normal, pose.position)};
    };
    return {plane({1, 0, -left}), plane({-1, 0, right}), plane({0, 1, -bottom}), plane({0, -1, top})};
}

Matrix4 WorldToLocal(const Pose& pose) {
    // The move back applies first, then the turn.
    return glm::translate(glm::mat4_cast(Inverse(pose.rotation)), -pose.position);
}

Pose RelativeTo(const Pose& base, const Pose& pose) {
    const Quaternion back = Inverse(base.rotation);
    return {back * (pose.position - base.position), back * pose.rotation};
}

} // namespace Halvesk
