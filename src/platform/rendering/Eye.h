#pragma once

#include "platform/math/Pose.h"

#include <array>

namespace Halvesk {

/// A point of view in world space, looking along its Z.
struct Eye {
    Pose pose;
    /// The tangents of the angles to the view's edges. Left and bottom are negative for an eye that sees its own axis.
    float left = -1;
    float right = 1;
    float bottom = -1;
    float top = 1;

    /// For a monitor: `aspect` is width over height.
    static Eye Centered(const Pose& pose, float verticalDegrees, float aspect);

    /// Clip space has X right, Y up and Z from -1, near, to 1, far.
    Matrix4 WorldToClip(float nearPlane, float farPlane) const;
    /// The four sides of what it sees, as planes whose unit normals point inwards.
    std::array<Vector4, 4> Sides() const;
};

/// Takes world space to the space of a pose.
Matrix4 WorldToLocal(const Pose& pose);
/// A pose as it is seen from another: `base * RelativeTo(base, pose)` is `pose`.
Pose RelativeTo(const Pose& base, const Pose& pose);

} // namespace Halvesk
