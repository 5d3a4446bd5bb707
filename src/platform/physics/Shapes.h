#pragma once

#include "platform/math/Vector.h"

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace Halvesk {

/// `size` is the whole extent along each local axis.
struct BoxShape {
    Vector3 size{1, 1, 1};
};

struct SphereShape {
    float radius = 0.5f;
};

enum class Along { X, Y, Z };

/// `height` runs from tip to tip along the local `axis`.
struct CapsuleShape {
    float radius = 0.5f;
    float height = 2;
    Along axis = Along::Y;
};

/// Triangles to collide with. Build one once and share it: its search tree is kept with it.
struct CollisionMesh {
    std::vector<Vector3> vertices;
    /// Three to a triangle. Empty means that the vertices already come in threes.
    std::vector<std::uint32_t> indices;
    /// What the backend has derived from the triangles.
    mutable std::shared_ptr<void> prepared;
};

/// A two-sided surface without an inside, for scenery. On a simulated body it acts as its convex hull.
struct MeshShape {
    std::shared_ptr<const CollisionMesh> mesh;
    bool isConvex = false;
};

using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

} // namespace Halvesk
