#pragma once

#include "platform/rendering/Mesh.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Halvesk {

class MeshRenderer;
class SceneObject;

/// How a mesh breaks apart.
struct MeshExplosionSettings {
    /// The mesh's bounds are cut into this many cells along each axis; the triangles of each cell make one piece.
    int cellsPerSide = 3;
    /// Units a second, out from the middle, and a little up.
    float speed = 3;
    /// Degrees a second, at most, about each axis.
    float spin = 240;
    /// Seconds before the pieces are gone.
    float lifetime = 4;
    /// Of each piece, which falls and lands on the layer's colliders.
    int layer = 0;
};

/// The triangles of `mesh` grouped by the cell of its bounds that each one's middle lies in, each group a mesh of its
/// own placed around that middle, which `centers` receives. Pieces without triangles are left out.
std::vector<SharedMesh> SplitMesh(const Mesh& mesh, int cellsPerSide, std::vector<Vector3>& centers);

/// Hides the renderer and puts its mesh's pieces where they were, each a body that flies out from the middle and
/// tumbles. They are objects at the top of the active scene, which go after their lifetime.
std::vector<Ref<SceneObject>> ExplodeMesh(MeshRenderer& renderer, const MeshExplosionSettings& settings = {});

} // namespace Halvesk
