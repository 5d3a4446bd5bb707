#pragma once

#include "platform/math/Vector.h"

#include <glm/common.hpp>

namespace Halvesk {

/// A box along the axes. It starts empty.
struct Bounds {
    Vector3 min{Infinity};
    Vector3 max{-Infinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Center() const { return (min + max) / 2; }
    Vector3 Size() const { return max - min; }

    /// The point itself when it is inside.
    Vector3 ClosestPoint(const Vector3& point) const { return glm::min(glm::max(point, min), max); }
    bool Contains(const Vector3& point) const { return !IsEmpty() && ClosestPoint(point) == point; }

    void Include(const Vector3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

} // namespace Halvesk
