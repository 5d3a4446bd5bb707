#pragma once

#include "platform/math/Quaternion.h"

namespace Halvesk {

/// Where something is and which way it faces.
struct Pose {
    Vector3 position{};
    Quaternion rotation{};

    Vector3 Forward() const { return rotation * Axis::Forward; }
    Vector3 TransformPoint(const Vector3& local) const { return position + rotation * local; }
    /// Places a pose that is given relative to this one.
    Pose operator*(const Pose& local) const { return {TransformPoint(local.position), rotation * local.rotation}; }
};

} // namespace Halvesk
