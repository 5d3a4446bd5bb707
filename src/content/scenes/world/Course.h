#pragma once

#include "platform/math/Bounds.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace Halvesk {

/// The smooth middle line of a road or a river.
class Course {
public:
    /// Points lie no further apart than about this.
    static constexpr float Spacing = 4;

    struct Nearest {
        /// Measured level.
        float distance = Infinity;
        float height = 0;
    };

    /// Runs exactly through these points.
    Course(std::initializer_list<Vector3> waypoints);
    explicit Course(std::span<const Vector3> waypoints);

    const std::vector<Vector3>& Points() const { return points; }
    /// The distance may read as Infinity when it is more than `reach`.
    Nearest NearestTo(float x, float z, float reach) const;

private:
    std::vector<Vector3> points;
    Bounds bounds;
};

} // namespace Halvesk
