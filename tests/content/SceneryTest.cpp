/*
 * Checks how scenery is cut into pieces by place and how it then appears in a loaded scene. The
 * first test feeds small hand-made meshes straight to DivideByPlace; the others fill a Site, let a
 * Scenery take it, divide it, and add it to a registered scene at a chosen detail. What is drawn
 * is read from the renderers under the scene's root, and what is solid is found with rays, because
 * drawn pieces and colliders are separate objects. The last test reads the vertex colours of the
 * sky dome.
 */
#include "content/scenes/world/Scenery.h"
#include "content/models/world/Plants.h"
#include "environment/toggles/FoliageDisabler.h"
#include "foundation/layers/TagType.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Atmosphere.h"
#include "platform/rendering/MeshRenderer.h"
#include "support/SceneTest.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>
#include <set>
#include <tuple>

namespace Halvesk {
namespace {

// Makes a mesh with positions, bounds and one section over the whole index list. Normals and
// colours keep their defaults, since the division is judged here by corners alone.
SharedMesh MeshOf(std::vector<Vector3> corners, std::vector<std::uint32_t> indices) {
    auto mesh = std::make_shared<Mesh>();
    for (const Vector3& corner : corners) {
        mesh->vertices.push_back({.position = corner});
        mesh->bounds.Include(corner);
    }
    mesh->indices = std::move(indices);
    mesh->sections.push_back({0, static_cast<std::uint32_t>(mesh->indices.size())});
    return mesh;
}

// Follows the indices, so two meshes compare equal when they have the same triangles in the same
// order, however their vertices are numbered. An index past the last vertex throws instead of
// reading astray.
std::vector<Vector3> CornersOf(const Mesh& mesh) {
    std::vector<Vector3> corners;
    for (const std::uint32_t index : mesh.indices) {
        corners.push_back(mesh.vertices.at(index).position);
    }
    return corners;
}

TEST(DivideByPlace, CutsAcrossTheLongerSideUntilNoPieceHasTooManyAndKeepsWhatCastsShadowsApart) {
    // Two triangles that share an edge near X = 2, and two near X = 20, one of a mesh that casts no shadow. All lie
    // within 4 along Z, so the cut is across X.
    const SharedMesh casting = MeshOf({{1, 0, 1}, {4, 0, 1}, {4, 0, 4}, {1, 0, 4}, {20, 0, 1}, {22, 0, 3}, {21, 0, 5}},
                                      {0, 1, 2, 0, 2, 3, 4, 5, 6});
    const SharedMesh flat = MeshOf({{19, 0, 0}, {24, 0, 0}, {23, 0, 2}}, {0, 1, 2});
    const std::array meshes{casting, flat};
    const std::array<const bool, 2> casts{true, false};

    const std::vector<ScenePiece> halves = DivideByPlace(meshes, casts, 2);

    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(CornersOf(*halves[0].mesh),
              (std::vector<Vector3>{{1, 0, 1}, {4, 0, 1}, {4, 0, 4}, {1, 0, 1}, {4, 0, 4}, {1, 0, 4}}));
    EXPECT_EQ(halves[0].mesh->vertices.size(), 4u) << "a corner that two triangles share is kept once";
    EXPECT_EQ(halves[0].shadow, halves[0].mesh) << "all of it casts";
    EXPECT_EQ(CornersOf(*halves[1].mesh),
              (std::vector<Vector3>{{20, 0, 1}, {22, 0, 3}, {21, 0, 5}, {19, 0, 0}, {24, 0, 0}, {23, 0, 2}}))
        << "in the order of the meshes";
    // This half mixes both kinds, so its shadow is a mesh of its own with the one casting
    // triangle, not the drawn mesh as in the first half.
    ASSERT_TRUE(halves[1].shadow);
    EXPECT_EQ(CornersOf(*halves[1].shadow), (std::vector<Vector3>{{20, 0, 1}, {22, 0, 3}, {21, 0, 5}}));
    // The box spans both source meshes: X from 19 to 24 comes from the flat one, and the far Z of
    // 5 from the casting one.
    EXPECT_EQ(halves[1].mesh->bounds.min, (Vector3{19, 0, 0}));
    EXPECT_EQ(halves[1].mesh->bounds.max, (Vector3{24, 0, 5}));
    for (const ScenePiece& half : halves) {
        ASSERT_EQ(half.mesh->sections.size(), 1u);
        EXPECT_EQ(half.mesh->sections[0].indexCount, half.mesh->indices.size());
    }

    const std::vector<ScenePiece> whole = DivideByPlace(meshes, std::array<const bool, 2>{false, false}, 4);
    ASSERT_EQ(whole.size(), 1u) << "four triangles are not too many";
    EXPECT_EQ(whole[0].mesh->indices.size(), 12u);
    EXPECT_FALSE(whole[0].shadow) << "none of it casts";
    // With a limit of 1 the cutting goes on until each of the four triangles is a piece of its
    // own.
    EXPECT_EQ(DivideByPlace(meshes, 1).size(), 4u);
    EXPECT_TRUE(DivideByPlace(std::array{MeshOf({}, {})}, 10).empty());
}

/// Two walls far apart, and a bush and a tuft of grass beside the first.
Scenery TwoWallsWithFoliage() {
    Site site;
    site.stone.Box({30, 2, 30}, {4, 4, 1}, Palette::Stone);
    // 200 units from the first wall. Each place holds 12 + 2 = 14 triangles and the two together
    // 28, so the limit of 14 used below forces one cut between them and no more.
    site.stone.Box({230, 2, 30}, {4, 4, 1}, Palette::Stone);
    // Flat stones before each, which cast no shadow.
    for (const float x : {30.0f, 230.0f}) {
        site.backdrop.Face({{x - 3, 0, 27}, {x - 3, 0, 29}, {x + 3, 0, 29}, {x + 3, 0, 27}}, Palette::Stone);
    }
    RandomSource random;
    BuildBush(site.At({30, 0, 36}), Palette::Leaf, random);
    BuildGrassTuft(site.At({32, 0, 36}), Palette::Grass);
    Scenery scenery;
    scenery.Take(site);
    // A box is 12 triangles, and a flat stone 2.
    scenery.DivideByPlace(14);
    return scenery;
}

std::vector<std::string> ShownUnder(const SceneObject& parent) {
    std::vector<std::string> shown;
    for (const SceneObject* child : parent.Children()) {
        // Looks at direct children with a renderer of their own. The "Foliage" object is therefore
        // missing from the root's list, and its contents are read by a second call on it.
        if (child->Get<MeshRenderer>()) {
            shown.push_back(child->name);
        }
    }
    // Sorted, so that the expected names don't depend on the order in which children were added.
    std::ranges::sort(shown);
    return shown;
}

using SceneryTest = SceneTest;

TEST_F(SceneryTest, ADividedSceneryShowsItInPiecesAndStillCollidesEverywhereWithItsLayersTags) {
    const Scenery scenery = TwoWallsWithFoliage();
    for (const auto& [detail, foliage] :
         {std::pair{SceneryDetail::Low, std::vector<std::string>{"Bushes"}},
          std::pair{SceneryDetail::Medium, std::vector<std::string>{"Bushes", "Undergrowth"}}}) {
        Scenes::Register("Scenery", [&, detail](Scene& scene) { scenery.AddTo(scene, detail); });
        Scenes::Load("Scenery");
        StepFrames();
        const Ref<SceneObject> root = Scenes::FindObject("Scenery");
        ASSERT_TRUE(root);
        EXPECT_EQ(ShownUnder(*root), (std::vector<std::string>{"Land", "Land"}));
        std::vector<std::size_t> shadowed;
        for (const SceneObject* piece : root->Children()) {
            if (const Ref<MeshRenderer> land = piece->Get<MeshRenderer>(); land && land->castsShadows) {
                // A renderer without a shadow mesh casts with the mesh that it draws, so that one
                // is counted instead. Three indices make a triangle, so a wall's 36 give 12.
                shadowed.push_back((land->shadowMesh ? land->shadowMesh : land->mesh)->indices.size() / 3);
            }
        }
        EXPECT_EQ(shadowed, (std::vector<std::size_t>{12, 12})) << "the flat stones cast none";
        const Ref<SceneObject> bushes = root->FindChild("Foliage");
        ASSERT_TRUE(bushes);
        const std::vector<std::string> shown = ShownUnder(*bushes);
        // Compared as sets, so several objects of one name count once.
        EXPECT_EQ(std::set(shown.begin(), shown.end()), std::set(foliage.begin(), foliage.end()));
        EXPECT_FALSE(bushes->Get<FoliageDisabler>()) << "only a wave match switches its foliage off";

        for (const float x : {30.0f, 230.0f}) {
            // The ray starts at Z 20 at half the wall's height and meets its near face at 29.5.
            // Both walls are tried, as the cut must leave neither without a collider.
            const std::optional<RayHit> hit = Physics::Raycast({x, 2, 20}, Axis::Forward, 20);
            ASSERT_TRUE(hit) << x;
            EXPECT_TRUE(HasTag(hit->collider->Object(), TagType::Wall)) << x;
            EXPECT_EQ(hit->collider->Object().name, "Stonework");
            EXPECT_FALSE(hit->collider->Get<MeshRenderer>()) << "its pieces show it";
        }
        // This ray runs from Z 42 back to 34. It crosses the bush at 36 and ends short of the
        // wall's rear face at 30.5, so a hit could come only from foliage.
        EXPECT_FALSE(Physics::Raycast({30, 1, 42}, Axis::Back, 8)) << "arrows pass through bushes";
    }
}

TEST_F(SceneryTest, TheDesktopDrawsTheFullFormsAndTheStandaloneHeadsetsThePlainOnesWhileTheFullFormsAreHitOnEveryTier) {
    // A wall that every tier draws; a pillar in full on the desktop, and as a slimmer one on the standalone headsets,
    // set apart from it so that a ray can tell which is hit.
    Site site;
    site.stone.Box({0, 2, 30}, {4, 4, 1}, Palette::Stone);
    site.DesktopOnly().At({20, 0, 0}).stone.Box({0, 2, 30}, {2, 4, 2}, Palette::Stone);
    site.StandaloneOnly().At({20, 0, 0}).stone.Box({0, 2, 34}, {1, 4, 1}, Palette::Stone);
    Scenery scenery;
    scenery.Take(site);
    // Far above the 12 triangles of each box, so nothing is cut and the drawn land stays one
    // piece.
    scenery.DivideByPlace(100);

    // The full pillar reaches to 31 along Z, the plain one to 34.5.
    for (const auto& [detail, farthest] :
         {std::pair{SceneryDetail::Low, 34.5f}, std::pair{SceneryDetail::Medium, 34.5f},
          std::pair{SceneryDetail::High, 31.0f}}) {
        Scenes::Register("Scenery", [&, detail](Scene& scene) { scenery.AddTo(scene, detail); });
        Scenes::Load("Scenery");
        StepFrames();
        const Ref<SceneObject> root = Scenes::FindObject("Scenery");
        ASSERT_TRUE(root);
        ASSERT_EQ(ShownUnder(*root), std::vector<std::string>{"Land"})
            << "one piece with the wall: " << static_cast<int>(detail);
        const Ref<MeshRenderer> land = root->FindChild("Land")->Get<MeshRenderer>();
        EXPECT_EQ(land->mesh->indices.size(), 2 * 36u) << "two boxes";
        // The wall ends at 30.5, short of either pillar, so the far bound tells which of the two
        // pillars was merged into the drawn mesh.
        EXPECT_FLOAT_EQ(land->mesh->bounds.max.z, farthest);

        const std::optional<RayHit> full = Physics::Raycast({20, 2, 20}, Axis::Forward, 20);
        ASSERT_TRUE(full) << static_cast<int>(detail);
        EXPECT_EQ(full->collider->Object().name, "Stonework") << "with what every tier draws, in one collider";
        EXPECT_TRUE(HasTag(full->collider->Object(), TagType::Wall));
        // The full pillar is 2 deep around Z 30, so its near face is at 29.
        EXPECT_NEAR(full->point.z, 29, 0.01f) << "the full pillar is what is hit";
        // From Z 36 back to 33 the ray passes through the whole depth of the plain pillar, 34.5 to
        // 33.5, but doesn't reach the full one, which ends at 31.
        EXPECT_FALSE(Physics::Raycast({20, 2, 36}, Axis::Back, 3)) << "the plain one is hit nowhere";
    }
}

TEST_F(SceneryTest, TheMobileSkyShadesFromTheHorizonUpWithoutAStepBetweenItsRings) {
    Scenery scenery = TwoWallsWithFoliage();
    scenery.atmosphere = AtmosphereSettings{};
    Scenes::Register("Sky", [&](Scene& scene) { scenery.AddTo(scene, SceneryDetail::Low); });
    Scenes::Load("Sky");
    StepFrames();
    const Ref<SceneObject> root = Scenes::FindObject("Scenery");
    ASSERT_TRUE(root && root->FindChild("MobileSky"));
    const Ref<SceneObject> dome = root->FindChild("MobileSky")->FindChild("Dome");
    ASSERT_TRUE(dome);
    const Mesh& mesh = *dome->Get<MeshRenderer>()->mesh;
    // Where two rings meet, both give their shared corner one colour, which brightens towards the horizon.
    std::map<std::tuple<float, float, float>, PackedColor> colors;
    std::map<float, int> brightness;
    int steps = 0;
    float radius = 0;
    for (const MeshVertex& vertex : mesh.vertices) {
        // The dome is the outermost part, so the farthest vertex gives its radius; the loop below
        // needs it to tell the dome from what lies inside.
        radius = std::max(radius, Length(vertex.position));
    }
    for (const MeshVertex& vertex : mesh.vertices) {
        if (Length(vertex.position) < radius * 0.99f) {
            continue; // the sun, inside the dome
        }
        // An entry that is already there is left alone, so the first colour seen at a position
        // stays the reference for later vertices at that very position.
        const auto [at, isNew] =
            colors.try_emplace({vertex.position.x, vertex.position.y, vertex.position.z}, vertex.color);
        const PackedColor& seen = at->second;
        steps += !isNew && (seen.r != vertex.color.r || seen.g != vertex.color.g || seen.b != vertex.color.b) ? 1 : 0;
        // Heights are rounded to group the vertices of a ring. The map orders them from low to
        // high, and red plus green serves as the brightness.
        brightness[std::round(vertex.position.y)] = vertex.color.r + vertex.color.g;
    }
    EXPECT_EQ(steps, 0);
    EXPECT_GT(brightness.size(), 15U);
    // Read upwards, the brightness may stay level or fall but not rise. The check on the number of
    // heights above keeps this from passing on a handful of rings.
    EXPECT_TRUE(std::ranges::is_sorted(brightness | std::views::values, std::greater<>()));
}

} // namespace
} // namespace Halvesk
