/*
 * Builds solids with MeshBuilder, measures the volume that their triangles enclose and compares it
 * with the volume known from geometry. Each shape is made three ways: moved and turned, built in a
 * mirror, and copied from the moved mesh into a mirror. One helper checks the facing of each
 * triangle while it sums the volume, so a transform that turns faces inside out fails even where
 * the size is right.
 */
#include "content/models/MeshBuilder.h"

#include <gtest/gtest.h>

namespace Halvesk {
namespace {

/// Only right for a closed mesh whose faces all look outwards, wherever it stands.
float EnclosedVolume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const Vector3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vector3 c = mesh.vertices[mesh.indices[i + 2]].position;
        EXPECT_GT(Dot(a.normal, Cross(b - a.position, c - a.position)), 0);
        // The signed volume of the tetrahedron between the origin and this triangle. Over a closed
        // surface the parts outside the solid cancel out, and inward winding would make the sum
        // negative.
        volume += Dot(a.position, Cross(b, c)) / 6;
    }
    return volume;
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwardsEvenInAMirror) {
    struct Case {
        const char* name;
        float volume;
        std::function<void(const MeshBuilder&)> build;
    };
    const Paint paint;
    const Case cases[] = {
        {"box", 6,
         [&](auto& m) {
             m.Box({}, {1, 2, 3}, paint);
         }},
        {"bevelled box", 7.9f,
         [&](auto& m) {
             m.BevelledBox({}, {2, 2, 2}, 0.1f, paint);
         }},
        {"hanging wedge", 2,
         [&](auto& m) {
             m.TaperedBox({}, {2, 2}, {2, 0}, -1, paint);
         }},
        {"downward rod", 2 * Pi,
         [&](auto& m) {
             m.Rod({}, {0, -2, 0}, 1, paint, 48);
         }},
        {"lathe from the top", Pi,
         [&](auto& m) {
             m.Lathe({{0, 3}, {1, 0}}, paint, 48);
         }},
        {"tube", 4 * Pi,
         [&](auto& m) {
             m.Tube({{{0, 0, 0}, 1}, {{2, 0, 0}, 1}, {{4, 0.2f, 0}, 1}}, paint, 48);
         }},
        {"ball", 4 * Pi / 3, [&](auto& m) { m.Sphere({}, 1, paint, 48); }},
        {"torus", 2 * Pi, [&](auto& m) { m.Torus({}, 2, 1, paint, 48); }},
        {"concave, clockwise", 3,
         [&](auto& m) {
             // A 2 by 2 square less a notch of area 1 leaves 3, at depth 1.
             m.Extrude({{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}}, 1, paint);
         }},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.name);
        const SharedMesh moved = BuildMesh([&](const MeshBuilder& m) {
            shape.build(m.At({3, 4, 5}, Euler(10, 20, 30)));
        });
        const SharedMesh mirrored = BuildMesh([&](const MeshBuilder& m) { shape.build(m.Mirrored().At({3, 4, 5})); });
        const SharedMesh copied = BuildMesh([&](const MeshBuilder& m) { m.Mirrored().Add(moved); });
        for (const SharedMesh& mesh : {moved, mirrored, copied}) {
            // The 2% allows for flat facets: a circle of 48 sides has about 0.3% less area than a
            // true one.
            EXPECT_NEAR(EnclosedVolume(*mesh), shape.volume, shape.volume * 0.02f);
        }
    }
}

} // namespace
} // namespace Halvesk
