#pragma once

#include "platform/physics/world/Records.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <btBulletCollisionCommon.h>
#include <optional>
#include <variant>

namespace Halvesk {

/// A collider's shape in the library's terms. It lives in place, so switching a collider on allocates nothing.
class BulletShape {
public:
    void Define(const PlacedCollider& collider);
    void Clear();
    /// Builds a surface's search tree before any collider has it.
    static void Prepare(const CollisionMesh& mesh);

    /// A surface of triangles, if it is one.
    btConcaveShape* Surface() { return surface ? &*surface : nullptr; }
    /// For a surface, its hull.
    btConvexShape& Convex();
    /// The shape as an obstacle.
    btCollisionShape& Exact() { return surface ? *surface : static_cast<btCollisionShape&>(Convex()); }

    /// Changes whenever the shape does.
    std::uint64_t Revision() const { return revision; }

private:
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShapeX, btCapsuleShape, btCapsuleShapeZ,
                 btConvexPointCloudShape>
        storage;
    btConvexShape* convex = nullptr;
    std::optional<btScaledBvhTriangleMeshShape> surface;
    std::shared_ptr<const CollisionMesh> mesh;
    btVector3 meshScale{1, 1, 1};
    std::uint64_t revision = 0;
};

} // namespace Halvesk
