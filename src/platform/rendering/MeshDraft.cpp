/*
 * Gathers faces, skins, solids and finished meshes into one pool of vertices, with a list of
 * triangle indices for each material slot, and copies both into a shared mesh at the end. Solids
 * are built from a skin and two end faces, and skins from quads, so these all go through AddFace,
 * which gives each face its own vertices and one flat normal. Positions are transformed on the way
 * in, so a later change to a target leaves earlier faces where they are.
 */
#include "platform/rendering/MeshDraft.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <map>

namespace Halvesk {
namespace {

/// Twice the area of the smallest face that is kept.
constexpr float SmallestFace = 1e-10f;

// A negative determinant means an odd number of flipped axes: a scale of (-1, 1, 1) gives -1,
// while (-1, -1, 1) gives 1 and is just a half turn.
bool Mirrors(const Matrix4& transform) {
    return glm::determinant(glm::mat3{transform}) < 0;
}

// Vertices whose positions round to the same ten-thousandth of a unit get the normalized sum of
// their normals, whatever their bone or slot. The sums must be complete before the first normal is
// overwritten.
void ShareNormals(std::vector<MeshVertex>& vertices) {
    const auto placeOf = [](const MeshVertex& vertex) {
        const Vector3 fine = vertex.position * 10000;
        return std::array{RoundToInt(fine.x), RoundToInt(fine.y), RoundToInt(fine.z)};
    };
    std::map<std::array<int, 3>, Vector3> sums;
    for (const MeshVertex& vertex : vertices) {
        sums[placeOf(vertex)] += vertex.normal;
    }
    for (MeshVertex& vertex : vertices) {
        vertex.normal = Normalized(sums[placeOf(vertex)]);
    }
}

/// Six times the volume within a closed skin; negative if the skin faces inwards.
float SignedVolume(std::span<const Vector3> rings, std::size_t ringSize) {
    float volume = 0;
    const auto add = [&](std::size_t a, std::size_t b, std::size_t c) {
        volume += Dot(rings[a] - rings[0], Cross(rings[b] - rings[0], rings[c] - rings[0]));
    };
    const std::size_t lastRing = rings.size() - ringSize;
    for (std::size_t here = 0; here < lastRing; ++here) {
        const std::size_t next = here - here % ringSize + (here + 1) % ringSize;
        add(here, next, next + ringSize);
        add(here, next + ringSize, here + ringSize);
    }
    for (std::size_t corner = lastRing + 2; corner < rings.size(); ++corner) {
        add(lastRing, corner - 1, corner);
    }
    // The first ring's end is left out: fanned from rings[0], the point that everything is
    // measured from, it would add 0.
    return volume;
}

bool IsTooFine(const MeshDraft::Target& target, std::span<const Vector3> points) {
    Bounds bounds;
    for (const Vector3& point : points) {
        bounds.Include(Vector3{target.transform * Vector4{point, 1}});
    }
    const Vector3 size = bounds.Size();
    return std::max({size.x, size.y, size.z}) < target.finestDetail;
}

} // namespace

void MeshDraft::Target::Place(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // Scale applies first, then rotation, then position, then the transform so far, so calls nest
    // like parent and child.
    transform = glm::scale(glm::translate(transform, position) * glm::mat4_cast(rotation), scale);
}

void MeshDraft::AddFace(const Target& target, std::span<const Vector3> corners, const Paint& paint,
                        std::span<const Vector2> uvs) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // One draw for the whole face: a mottle of 0.06 gives 0.94 to 1.06. It is made even at mottle
    // 0, so changing one face's mottle leaves the shades of later faces alone.
    const float shade = 1 + paint.mottle * random.Range(-1.0f, 1.0f);
    MeshVertex vertex{.color = Packed(paint.color.Shaded(shade)),
                      .glow = ToByte(paint.glow),
                      .shine = ToByte(paint.shine),
                      .sway = ToByte(paint.sway),
                      .tint = ToByte(paint.tint),
                      .bone = target.bone};
    const bool isReversed = Mirrors(target.transform);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // A mirroring transform turns the winding round, so the corners are taken backwards to
        // stay clockwise.
        const std::size_t corner = isReversed ? corners.size() - 1 - i : i;
        vertex.position = target.transform * Vector4{corners[corner], 1};
        vertex.uv = uvs.empty() ? Vector2{} : uvs[corner];
        vertices.push_back(vertex);
    }

    Vector3 normal{};
    std::vector<std::uint32_t>& indices = Indices(target.slot);
    for (std::uint32_t last = first + 2; last < vertices.size(); ++last) {
        const Vector3& origin = vertices[first].position;
        const Vector3 area = Cross(vertices[last - 1].position - origin, vertices[last].position - origin);
        // A quad whose last two corners coincide, as at a cone's tip, keeps only its first
        // triangle.
        if (Length(area) > SmallestFace) {
            normal += area;
            indices.insert(indices.end(), {first, last - 1, last});
        }
    }
    if (normal == Vector3{}) {
        vertices.resize(first);
    }
    for (std::size_t added = first; added < vertices.size(); ++added) {
        vertices[added].normal = normal / std::max(Length(normal), SmallestFace);
    }
}

void MeshDraft::AddSkin(const Target& target, std::span<const Vector3> rings, std::size_t ringSize,
                        const Paint& paint) {
    // Three rings of 4 points make two bands of 4 quads; fewer than two rings make none.
    for (std::size_t ring = 0; ring + 2 * ringSize <= rings.size(); ring += ringSize) {
        for (std::size_t i = 0; i < ringSize; ++i) {
            const std::size_t here = ring + i;
            const std::size_t next = ring + (i + 1) % ringSize;
            AddFace(target, std::array{rings[here], rings[next], rings[next + ringSize], rings[here + ringSize]},
                    paint);
        }
    }
}

void MeshDraft::AddSolid(const Target& target, std::span<const Vector3> rings, std::size_t ringSize,
                         const Paint& paint) {
    if (IsTooFine(target, rings)) {
        return;
    }
    std::vector<Vector3> points(rings.begin(), rings.end());
    const auto reverseRing = [&](std::size_t first) {
        std::ranges::reverse(std::span(points).subspan(first, ringSize));
    };
    // Reversing every ring alike turns the skin inside out while matching points stay joined.
    if (SignedVolume(rings, ringSize) < 0) {
        for (std::size_t first = 0; first < points.size(); first += ringSize) {
            reverseRing(first);
        }
    }
    AddSkin(target, points, ringSize, paint);
    AddFace(target, std::span(points).last(ringSize), paint);
    // The first ring is turned round only after the skin has used it, so that its end faces away
    // from the last one.
    reverseRing(0);
    AddFace(target, std::span(points).first(ringSize), paint);
}

void MeshDraft::AddMesh(const Target& target, const Mesh& mesh, const Color& tint) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3{target.transform}));
    for (MeshVertex vertex : mesh.vertices) {
        vertex.position = target.transform * Vector4{vertex.position, 1};
        vertex.normal = Normalized(turnNormal * vertex.normal);
        vertex.bone += target.bone;
        if (vertex.tint > 0) {
            const PackedColor own = vertex.color;
            vertex.color = Packed(Color{own.r / 255.0f, own.g / 255.0f, own.b / 255.0f, own.a / 255.0f} * tint);
        }
        vertices.push_back(vertex);
    }

    // With swap at 1 the corners run i, i + 2, i + 1, which makes up for the mirroring.
    const std::uint32_t swap = Mirrors(target.transform) ? 1 : 0;
    for (std::size_t slot = 0; slot < mesh.sections.size(); ++slot) {
        const Mesh::Section& section = mesh.sections[slot];
        std::vector<std::uint32_t>& indices = Indices(target.slot + slot);
        for (std::uint32_t i = section.firstIndex; i < section.firstIndex + section.indexCount; i += 3) {
            indices.insert(indices.end(), {first + mesh.indices[i], first + mesh.indices[i + 1 + swap],
                                           first + mesh.indices[i + 2 - swap]});
        }
    }
}

SharedMesh MeshDraft::Build(bool isSmooth) const {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.assign(vertices.begin(), vertices.end());
    // Slots of 6 and 3 indices become sections {0, 6} and {6, 3}. An unused slot below the highest
    // still gets an empty section, so section numbers match slot numbers.
    for (const std::vector<std::uint32_t>& indices : slots) {
        mesh->sections.push_back(
            {static_cast<std::uint32_t>(mesh->indices.size()), static_cast<std::uint32_t>(indices.size())});
        mesh->indices.insert(mesh->indices.end(), indices.begin(), indices.end());
    }
    for (const MeshVertex& vertex : vertices) {
        mesh->bounds.Include(vertex.position);
        mesh->boneCount = std::max(mesh->boneCount, vertex.bone + 1);
    }
    if (isSmooth) {
        ShareNormals(mesh->vertices);
    }
    return mesh;
}

std::vector<std::uint32_t>& MeshDraft::Indices(std::size_t slot) {
    // The list never shrinks. Growing it may move the slots, so a reference from an earlier call
    // must not be used afterwards.
    slots.resize(std::max(slots.size(), slot + 1));
    return slots[slot];
}

} // namespace Halvesk
