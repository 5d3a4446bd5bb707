/*
 * Turns a collider's box, sphere, capsule or mesh into Bullet shapes. Simple forms and triangle
 * surfaces are built as soon as a collider is defined, while the hull of a mesh waits until a
 * convex shape is first asked for. The costly parts, a mesh's search tree and hull corners, are
 * kept with the mesh without any scale, and each collider adds its own.
 */
#include "backends/bullet/BulletShape.h"

#include "backends/bullet/BulletMath.h"

#include <LinearMath/btConvexHullComputer.h>
#include <numeric>

namespace Halvesk {
namespace {

/// Convex shapes are measured by a core with this much rounding around it.
constexpr float ShapeMargin = 0.02f;
// Keeps flat or empty shapes from losing all thickness: a box of height 0 gets a half height of
// 0.001.
constexpr float SmallestExtent = 0.001f;

/// What is worked out once for a mesh, on first use, and shared by all its colliders.
class PreparedMesh {
public:
    explicit PreparedMesh(const CollisionMesh& mesh) : mesh(mesh) {}

    static PreparedMesh& Of(const CollisionMesh& mesh) {
        if (!mesh.prepared) {
            mesh.prepared = std::make_shared<PreparedMesh>(mesh);
        }
        return *static_cast<PreparedMesh*>(mesh.prepared.get());
    }

    btBvhTriangleMeshShape& Tree() {
        if (!tree) {
            indices = mesh.indices;
            if (indices.empty()) {
                // Without indices, each three vertices in a row are a triangle: six vertices give
                // the indices 0 to 5 and two triangles.
                indices.resize(mesh.vertices.size());
                std::iota(indices.begin(), indices.end(), 0);
            }
            btIndexedMesh part;
            part.m_numTriangles = static_cast<int>(indices.size() / 3);
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
            part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
            part.m_numVertices = static_cast<int>(mesh.vertices.size());
            // Only pointers are handed over, so the vertices must stay in place, unchanged, for as
            // long as the tree is used.
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.vertices.data());
            part.m_vertexStride = sizeof(Vector3);
            triangles.addIndexedMesh(part);
            tree.emplace(&triangles, true);
        }
        return *tree;
    }

    btAlignedObjectArray<btVector3>& HullCorners() {
        if (hull.vertices.size() == 0) {
            hull.compute(&mesh.vertices[0].x, sizeof(Vector3), static_cast<int>(mesh.vertices.size()), 0, 0);
        }
        return hull.vertices;
    }

private:
    const CollisionMesh& mesh;
    std::vector<std::uint32_t> indices;
    btTriangleIndexVertexArray triangles;
    std::optional<btBvhTriangleMeshShape> tree;
    btConvexHullComputer hull;
};

} // namespace

void BulletShape::Define(const PlacedCollider& collider) {
    Clear();
    if (const auto* box = std::get_if<BoxShape>(&collider.shape)) {
        const btVector3 half = ToBullet(glm::max(box->size / 2, SmallestExtent));
        convex = &storage.emplace<btBoxShape>(half);
        // The margin is taken out of the box's core, so a thin box needs a smaller one: a half
        // extent of 0.01 gives 0.005 instead of 0.02.
        convex->setMargin(std::min(ShapeMargin, half[half.minAxis()] / 2));
    } else if (const auto* sphere = std::get_if<SphereShape>(&collider.shape)) {
        convex = &storage.emplace<btSphereShape>(std::max(sphere->radius, SmallestExtent));
    } else if (const auto* capsule = std::get_if<CapsuleShape>(&collider.shape)) {
        const float radius = std::max(capsule->radius, SmallestExtent);
        // The library wants the straight part without its caps: a height of 2 with a radius of 0.5
        // leaves 1.
        const float shaft = capsule->height - 2 * capsule->radius;
        switch (capsule->axis) {
        case Along::X: convex = &storage.emplace<btCapsuleShapeX>(radius, shaft); break;
        case Along::Y: convex = &storage.emplace<btCapsuleShape>(radius, shaft); break;
        case Along::Z: convex = &storage.emplace<btCapsuleShapeZ>(radius, shaft); break;
        }
    } else if (const auto& form = std::get<MeshShape>(collider.shape); form.mesh && form.mesh->vertices.size() >= 3) {
        mesh = form.mesh;
        meshScale = ToBullet(collider.scale);
        if (!form.isConvex) {
            surface.emplace(&PreparedMesh::Of(*mesh).Tree(), meshScale);
        }
    } else {
        // A missing mesh, or one with fewer than three vertices, becomes a tiny sphere, so there
        // is still a shape to return.
        convex = &storage.emplace<btSphereShape>(SmallestExtent);
    }
}

void BulletShape::Prepare(const CollisionMesh& mesh) {
    if (mesh.vertices.size() >= 3) {
        PreparedMesh::Of(mesh).Tree();
    }
}

void BulletShape::Clear() {
    ++revision;
    convex = nullptr;
    storage.emplace<std::monostate>();
    surface.reset();
    // Last, because the shapes cleared above point into data that is kept with the mesh.
    mesh.reset();
}

btConvexShape& BulletShape::Convex() {
    // Only a mesh arrives here without a convex shape. The new one points at the shared corners
    // instead of copying them.
    if (!convex) {
        btAlignedObjectArray<btVector3>& corners = PreparedMesh::Of(*mesh).HullCorners();
        convex = &storage.emplace<btConvexPointCloudShape>(&corners[0], corners.size(), meshScale);
        convex->setMargin(ShapeMargin);
    }
    return *convex;
}

} // namespace Halvesk
