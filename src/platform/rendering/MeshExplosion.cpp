/*
 * Breaks a mesh into loose pieces and throws them outwards as bodies of their own. SplitMesh sorts
 * whole triangles into a grid over the mesh's bounds and makes one mesh for each cell in use,
 * centred on the mean of its corners, with the centres listed in the same order. ExplodeMesh
 * places each piece at its centre in the world, gives it a collider and a velocity, and then turns
 * the whole mesh's renderer off.
 */
#include "platform/rendering/MeshExplosion.h"

#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <map>

namespace Halvesk {
namespace {

int CellOf(float value, float low, float high, int cells) {
    // A flat side has a single cell; going on would divide by 0.
    if (high <= low) {
        return 0;
    }
    // The clamp takes in the upper edge: from 0 to 2 in 4 cells, 1.2 gives 2, while 2 gives 4 and
    // is held to 3.
    return std::clamp(static_cast<int>((value - low) / (high - low) * static_cast<float>(cells)), 0, cells - 1);
}

} // namespace

std::vector<SharedMesh> SplitMesh(const Mesh& mesh, int cellsPerSide, std::vector<Vector3>& centers) {
    const int cells = std::max(cellsPerSide, 1);
    const Bounds& bounds = mesh.bounds;
    std::map<int, std::vector<std::size_t>> groups;
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        Vector3 middle{};
        for (std::size_t corner = 0; corner < 3; ++corner) {
            middle += mesh.vertices.at(mesh.indices[first + corner]).position / 3.0f;
        }
        // With 3 cells a side, cell (2, 1, 0) becomes (2 * 3 + 1) * 3 + 0 = 21.
        const int cell = (CellOf(middle.x, bounds.min.x, bounds.max.x, cells) * cells +
                          CellOf(middle.y, bounds.min.y, bounds.max.y, cells)) *
                             cells +
                         CellOf(middle.z, bounds.min.z, bounds.max.z, cells);
        groups[cell].push_back(first);
    }

    std::vector<SharedMesh> pieces;
    centers.clear();
    for (const auto& [cell, triangles] : groups) {
        Vector3 center{};
        for (const std::size_t first : triangles) {
            for (std::size_t corner = 0; corner < 3; ++corner) {
                center += mesh.vertices[mesh.indices[first + corner]].position;
            }
        }
        center /= static_cast<float>(triangles.size() * 3);

        auto piece = std::make_shared<Mesh>();
        piece->vertices.reserve(triangles.size() * 3);
        Bounds placed;
        for (const std::size_t first : triangles) {
            for (std::size_t corner = 0; corner < 3; ++corner) {
                MeshVertex vertex = mesh.vertices[mesh.indices[first + corner]];
                vertex.position -= center;
                // The piece has one bone, so an index from the whole mesh would point past it.
                vertex.bone = 0;
                placed.Include(vertex.position);
                piece->indices.push_back(static_cast<std::uint32_t>(piece->vertices.size()));
                piece->vertices.push_back(vertex);
            }
        }
        piece->sections = {{0, static_cast<std::uint32_t>(piece->indices.size())}};
        piece->bounds = placed;
        pieces.push_back(std::move(piece));
        centers.push_back(center);
    }
    return pieces;
}

std::vector<Ref<SceneObject>> ExplodeMesh(MeshRenderer& renderer, const MeshExplosionSettings& settings) {
    std::vector<Ref<SceneObject>> flying;
    if (!renderer.mesh) {
        return flying;
    }
    std::vector<Vector3> centers;
    const std::vector<SharedMesh> pieces = SplitMesh(*renderer.mesh, settings.cellsPerSide, centers);
    const SceneObject& whole = renderer.Object();
    const Vector3 middle = renderer.mesh->bounds.Center();
    const SharedMaterial& material = renderer.GetMaterial();
    // Its own draws, so that how a prop breaks leaves the game's alone.
    RandomSource tumble(static_cast<std::uint64_t>(pieces.size()) * 7919 + 1);
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        SceneObject& piece =
            Scenes::Active().Add("MeshPiece", {whole.TransformPoint(centers[index]), whole.Rotation()});
        piece.SetLocalScale(whole.LocalScale());
        piece.SetLayer(settings.layer);
        piece.Add<MeshRenderer>(pieces[index], material);
        const Bounds& bounds = pieces[index]->bounds;
        // A piece from a flat part may have a side of 0, so each is at least 0.02. The box is
        // shifted because the piece's origin is the mean of its corners, not the middle of its
        // bounds.
        piece.Add<Collider>(BoxShape{glm::max(bounds.Size(), Vector3{0.02f})}, bounds.Center());
        auto& body = piece.Add<RigidBody>();
        const Vector3 outwards = whole.TransformDirection(centers[index] - middle);
        // At speed 4, a piece level with the middle flies 4 outwards and 2 up. One right at the
        // middle has no direction and goes up at 6.
        body.velocity = (Length(outwards) > 0 ? Normalized(outwards) : Axis::Up) * settings.speed +
                        Axis::Up * (settings.speed * 0.5f);
        // The seed depends on the number of pieces alone, so equal counts draw the same tumbles.
        body.angularVelocity = tumble.InsideUnitSphere() * Radians(settings.spin);
        piece.Destroy(settings.lifetime);
        flying.emplace_back(piece);
    }
    renderer.SetEnabled(false);
    return flying;
}

} // namespace Halvesk
