/*
 * Builds the archer's head, torso and cloak as three meshes, each made on the first call and then
 * kept in a static. Most of the body comes from BuildTrunk, which turns a stack of eight-sided
 * rings into one closed form. Torso and cloak are both drawn around the spine and moved by the
 * same Spine offset, without which the cloak would no longer fit over the jerkin. The face's
 * paints are marked untinted, while the scarf and cloak are white or grey so that the material's
 * dye shows.
 */
#include "content/models/player/ArcherModel.h"

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/templates/player/PlayerAnchors.h"

namespace Halvesk {
namespace {

/// The spine lies this far behind the eyes.
constexpr Vector3 Spine{0, 0, -0.2f};

/// One level of the body: an eight-sided ring.
struct Girth {
    // Half sizes are measured from the ring's middle, so a halfWidth of 0.3 makes a ring 0.6 wide.
    // `forward` moves the whole ring along Z without changing its size.
    float height;
    float halfWidth;
    float halfDepth;
    float forward = 0;
};

/// From the bottom up.
void BuildTrunk(const MeshBuilder& body, std::initializer_list<Girth> levels, const Paint& paint) {
    // The corners run once around the ring, in the same order for each level, because the loft
    // joins rings corner by corner. For the level {0.85, 0.41, 0.25, 0.02} the first corner lands
    // at x 0.2255, y 0.85, z 0.27.
    constexpr Vector2 corners[] = {{0.55f, 1},   {1, 0.45f},   {1, -0.45f}, {0.55f, -1},
                                   {-0.55f, -1}, {-1, -0.45f}, {-1, 0.45f}, {-0.55f, 1}};
    std::vector<std::vector<Vector3>> rings;
    for (const Girth& level : levels) {
        std::vector<Vector3>& ring = rings.emplace_back();
        for (const Vector2& corner : corners) {
            ring.emplace_back(corner.x * level.halfWidth, level.height, corner.y * level.halfDepth + level.forward);
        }
    }
    body.Loft(rings, paint);
}

void BuildFace(const MeshBuilder& head) {
    const Paint skin = Paint(Palette::Skin).Untinted();
    const Paint hair = Paint(Palette::Bark).Untinted();
    const MeshBuilder skull = head.At(SkullCenter);
    BuildTrunk(skull, {{-0.24f, 0.08f, 0.08f, 0.08f}, {-0.14f, 0.155f, 0.16f, 0.02f}, {0.08f, 0.165f, 0.175f}}, skin);
    // The hair starts at 0.08, where the skin ends, and is slightly wider there, 0.17 against
    // 0.165, so that it covers the edge.
    BuildTrunk(skull, {{0.08f, 0.17f, 0.178f}, {0.15f, 0.14f, 0.15f}, {0.21f, 0.06f, 0.07f}}, hair);
    BuildTrunk(skull,
               {{-0.31f, 0.035f, 0.03f, 0.15f}, {-0.22f, 0.115f, 0.09f, 0.1f}, {-0.145f, 0.162f, 0.125f, 0.065f}},
               hair);
    // Shifted backwards, this piece reaches z -0.183 behind the skull's -0.175 but ends well short
    // of the face in front.
    BuildTrunk(skull, {{-0.19f, 0.13f, 0.09f, -0.07f}, {0.08f, 0.173f, 0.115f, -0.068f}}, hair);
    skull.TaperedBox({0, -0.075f, 0.19f}, {0.06f, 0.07f}, {0.025f, 0.02f}, 0.1f,
                     Paint(Palette::Skin.Shaded(0.93f)).Untinted(), {0, -0.015f});
    for (const MeshBuilder& side : skull.BothSides()) {
        side.Ellipsoid({0.168f, -0.03f, 0.02f}, {0.018f, 0.045f, 0.03f}, skin, 6);
        side.Box({0.062f, 0.005f, 0.174f}, {0.058f, 0.034f, 0.012f}, Paint(Palette::Snow).Untinted());
        // The pupil's front lies at z 0.184, 0.004 before the white's 0.18; in the same plane the
        // two would flicker.
        side.Box({0.058f, 0.005f, 0.178f}, {0.026f, 0.034f, 0.012f}, Paint(Palette::Charcoal).Untinted());
        side.Beam({0.025f, 0.036f, 0.178f}, {0.1f, 0.05f, 0.172f}, {0.02f, 0.018f}, hair);
        side.Beam({0, -0.095f, 0.188f}, {0.075f, -0.125f, 0.182f}, {0.024f, 0.026f}, hair);
    }
}

void BuildQuiver(const MeshBuilder& body) {
    const MeshBuilder quiver = body.At({-0.14f, 0.3f, -0.42f}, Euler(4, 0, -24));
    quiver.Lathe({{0.08f, 0}, {0.11f, 0.1f}, {0.125f, 0.95f}}, Palette::Leather);
    for (const float height : {0.14f, 0.88f}) {
        quiver.Lathe({{0.132f, height}, {0.134f, height + 0.08f}}, Paint(Palette::Bronze).Shiny());
    }
    for (int i = 0; i < 5; ++i) {
        // Five arrows lean 6 degrees outwards in directions 72 degrees apart. The remainder
        // staggers them at heights 0.3, 0.33, 0.36, 0.3 and 0.33.
        const MeshBuilder arrow = quiver.At({0, 0.3f + 0.03f * (i % 3), 0}, Euler(6, 72.0f * i, 0));
        arrow.Rod({}, {0, 1.05f, 0}, 0.012f, Palette::PaleWood, 4);
        // Two flat sheets crossed at a right angle, so that the feathers do not vanish when one is
        // seen edge-on.
        for (const float turn : {0.0f, 90.0f}) {
            arrow.At({0, 0.84f, 0}, Euler(0, turn, 0))
                .Sheet({{0, 0, 0}, {-0.05f, 0.08f, 0}, {-0.05f, 0.2f, 0}, {0.05f, 0.2f, 0}, {0.05f, 0.08f, 0}},
                       i % 2 == 0 ? Palette::Linen : Palette::Red);
        }
    }
}

void BuildJerkin(const MeshBuilder& body) {
    BuildTrunk(body, {{-0.5f, 0.1f, 0.08f}, {-0.3f, 0.3f, 0.2f}, {0.1f, 0.3f, 0.2f}}, Palette::DarkLeather);
    BuildTrunk(body,
               {{-0.2f, 0.37f, 0.25f},
                {0.2f, 0.29f, 0.2f},
                {0.45f, 0.32f, 0.21f},
                {0.85f, 0.41f, 0.25f, 0.02f},
                {1.1f, 0.4f, 0.18f}},
               Paint(Palette::Leather).Mottled());
    // The belt is 0.32 in half width where the jerkin is about 0.3, which keeps it outside the
    // leather.
    BuildTrunk(body, {{0.14f, 0.32f, 0.235f}, {0.28f, 0.32f, 0.235f}}, Palette::DarkLeather);
    body.Rod({0, 1.1f, 0}, {0, 1.48f, 0.02f}, 0.095f, Palette::Skin, 8);
    body.BevelledBox({0, 0.21f, 0.245f}, {0.15f, 0.16f, 0.04f}, 0.015f, Paint(Palette::Gold).Shiny());
    body.BevelledBox({0.31f, 0.06f, 0.15f}, {0.16f, 0.2f, 0.16f}, 0.04f, Palette::Wood);
    // The two beams of the strap meet at {0, 0.68, 0.285}; move that point in both or the strap
    // breaks at the chest.
    body.Beam({0.26f, 0.98f, 0.265f}, {0, 0.68f, 0.285f}, {0.03f, 0.09f}, Palette::DarkLeather);
    body.Beam({0, 0.68f, 0.285f}, {-0.26f, 0.3f, 0.2f}, {0.03f, 0.09f}, Palette::DarkLeather);
    body.Sphere({0, 1.1f, 0.235f}, 0.05f, Paint(Palette::Gold).Shiny(), 6);
    for (const MeshBuilder& side : body.BothSides()) {
        const MeshBuilder shoulder = side.At({0.44f, 1.02f, 0}, Euler(0, 0, -38));
        shoulder.Lathe({{0.2f, -0.03f}, {0.175f, 0.07f}, {0.09f, 0.14f}}, Paint(Palette::Steel).Shiny());
        side.TaperedRod({0.44f, 1.02f, 0}, {0.54f, 0.74f, 0.03f}, 0.135f, 0.11f, Palette::Linen);
    }
}

void BuildCloak(const MeshBuilder& body) {
    const Paint cloth = Paint(Colors::White).Mottled();
    const Paint fold = Colors::White.Shaded(0.8f);
    BuildTrunk(body, {{0.93f, 0.43f, 0.28f, 0.01f}, {1.14f, 0.42f, 0.22f}, {1.25f, 0.18f, 0.15f}}, cloth);
    body.Lump({0, 1.2f, -0.22f}, {0.24f, 0.15f, 0.15f}, fold, 3);
    for (const MeshBuilder& side : body.BothSides()) {
        // The back and side panels share the edge from {0.22, 0.95, -0.28} to {0.28, -0.62,
        // -0.37}. Its points must stay equal in both sheets, or a gap opens in the cloak.
        side.Sheet({{0, 0.95f, -0.28f}, {0.22f, 0.95f, -0.28f}, {0.28f, -0.62f, -0.37f}, {0, -0.8f, -0.44f}}, cloth);
        side.Sheet({{0.22f, 0.95f, -0.28f}, {0.42f, 0.95f, -0.12f}, {0.54f, -0.68f, -0.24f}, {0.28f, -0.62f, -0.37f}},
                   fold);
        // The tabard's upper edge, at z 0.225, tucks in behind the belt's front at 0.235.
        side.Sheet({{0, 0.15f, 0.225f}, {0.15f, 0.15f, 0.225f}, {0.17f, -0.42f, 0.29f}, {0, -0.58f, 0.31f}}, cloth);
    }
}

} // namespace

SharedMesh ArcherHeadMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& head) {
        BuildFace(head);
        head.At({0, -0.28f, -0.2f}, Euler(14, 0, 0)).Torus({}, 0.13f, 0.06f, Colors::White.Shaded(0.85f), 8);
    });
    return mesh;
}

SharedMesh ArcherTorsoMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& torso) {
        BuildJerkin(torso.At(Spine));
        BuildQuiver(torso.At(Spine));
    });
    return mesh;
}

SharedMesh ArcherCloakMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& cloak) { BuildCloak(cloak.At(Spine)); });
    return mesh;
}

} // namespace Halvesk
