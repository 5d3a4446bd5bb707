/*
 * Draws hand weapons, shields and quivers through a builder that the caller has already placed,
 * and builds two meshes that stand alone. The drawing functions keep no state. Small helpers for
 * blade, haft, spikes and axe head are shared between weapons, so a change to one helper reshapes
 * several of them. The standalone meshes are built on the first call and handed out again on later
 * ones.
 */
#include "content/models/enemies/EnemyWeapons.h"

#include "content/models/Palette.h"

namespace Halvesk {
namespace {

constexpr Paint BladeSteel = Paint(Palette::Steel).Shiny();
constexpr Paint BlackIron = Paint(Palette::DarkIron).Shiny(0.6f);

/// The outline's X points towards the edge.
void DrawBlade(const MeshBuilder& grip, const std::vector<Vector2>& outline, const Paint& paint = BladeSteel) {
    // The quarter turn about Y carries the outline's X onto the grip's Z, where weapons keep their
    // edge, and leaves its Y running along the weapon.
    grip.At({}, Euler(0, -90, 0)).Extrude(outline, 0.07f, paint);
}

void DrawHaft(const MeshBuilder& grip, float from, float to) {
    grip.Rod({0, from, 0}, {0, to, 0}, 0.065f, Palette::DarkWood, 5);
}

void DrawSpikes(const MeshBuilder& middle, int count, float length, const Paint& paint) {
    for (int spike = 0; spike < count; ++spike) {
        const auto turn = static_cast<float>(spike);
        // Even and odd spikes tilt opposite ways, so the ring isn't flat: a count of 4 gives turns
        // of 0, 90, 180 and 270 with tilts of -28, 22, -28 and 22. An odd count would leave two
        // spikes of the same tilt side by side.
        middle.At({}, Euler(spike % 2 == 0 ? -28 : 22, 360 * turn / static_cast<float>(count), 0))
            .Cone({0, 0, length * 0.35f}, {0, 0, length}, 0.09f, paint, 3);
    }
}

void DrawAxeHead(const MeshBuilder& eye) {
    DrawBlade(eye, {{-0.1f, 0.13f}, {0.2f, 0.15f}, {0.46f, 0.3f}, {0.46f, -0.4f}, {0.2f, -0.15f}, {-0.1f, -0.13f}},
              BlackIron);
    // The bright edge repeats the iron's two outer corners, at heights 0.3 and -0.4, so the two
    // pieces meet. Move those corners in both outlines.
    DrawBlade(eye, {{0.46f, 0.3f}, {0.6f, 0.42f}, {0.72f, 0}, {0.58f, -0.52f}, {0.46f, -0.4f}});
}

void DrawSword(const MeshBuilder& grip, const Paint& guard) {
    DrawHaft(grip, -0.3f, 0.22f);
    grip.Box({0, 0.25f, 0}, {0.13f, 0.1f, 0.56f}, guard);
    DrawBlade(grip, {{-0.11f, 0.3f}, {-0.13f, 1.4f}, {0, 1.75f}, {0.13f, 1.4f}, {0.11f, 0.3f}});
}

} // namespace

void DrawHandWeapon(const MeshBuilder& grip, const HumanoidLook& look) {
    using enum HumanoidLook::Weapon;
    const Paint metal = Paint(look.metal).Shiny(0.7f);
    switch (look.weapon) {
    case Club:
        grip.Lathe({{0.08f, -0.3f}, {0.08f, 0.35f}, {0.25f, 1.25f}, {0.14f, 1.5f}}, Paint(Palette::Wood).Mottled(), 6);
        DrawSpikes(grip.At({0, 1.15f, 0}), 4, 0.46f, Palette::Bone);
        break;
    case Cleaver:
        DrawHaft(grip, -0.3f, 0.3f);
        DrawBlade(grip, {{-0.08f, 0.24f}, {-0.1f, 1.2f}, {-0.3f, 1.55f}, {0.32f, 1.5f}, {0.3f, 0.9f}, {0.18f, 0.24f}});
        break;
    // Only the length shrinks, so the point comes at 1.75 * 0.65 = 1.14 while the guard stays as
    // wide as a sword's.
    case Dagger: DrawSword(grip.Scaled({1, 0.65f, 1}), metal); break;
    case Sword: DrawSword(grip, metal); break;
    case Spear:
        DrawHaft(grip, -1.1f, 2);
        DrawBlade(grip, {{0, 1.9f}, {-0.18f, 2.15f}, {0, 2.85f}, {0.18f, 2.15f}});
        grip.Cone({0, 1.55f, 0}, {0, 2, 0}, 0.18f, look.cloth, 5);
        break;
    case Mace:
        DrawHaft(grip, -0.3f, 1.2f);
        grip.Lump({0, 1.35f, 0}, Vector3{0.33f}, BlackIron);
        DrawSpikes(grip.At({0, 1.35f, 0}), 6, 0.6f, BladeSteel);
        break;
    case Hammer:
        DrawHaft(grip, -0.5f, 1.85f);
        grip.BevelledBox({0, 1.5f, 0}, {0.52f, 0.52f, 1}, 0.09f, Paint(Palette::Stone).Mottled());
        grip.Box({0, 1.5f, 0}, {0.56f, 0.56f, 0.22f}, BlackIron);
        break;
    case GreatAxe:
        DrawHaft(grip, -0.5f, 2);
        DrawAxeHead(grip.At({0, 1.6f, 0.1f}));
        // The half turn sends the second edge towards -Z, so the two heads reach 0.1 + 0.72 = 0.82
        // on either side of the haft.
        DrawAxeHead(grip.At({0, 1.6f, -0.1f}, Euler(0, 180, 0)));
        break;
    case Staff:
        // A gnarled shaft, crowned by a skull in a cage of bone claws.
        grip.TaperedRod({0, -0.9f, 0}, {0, 2.55f, 0}, 0.05f, 0.075f, Paint(Palette::DarkWood).Mottled(), 6);
        grip.Torus({0, 0.35f, 0}, 0.09f, 0.03f, metal, 6);
        grip.Torus({0, 2.4f, 0}, 0.1f, 0.035f, metal, 6);
        grip.Sphere({0, 2.78f, 0}, 0.2f, Palette::Bone, 8);
        grip.Box({0, 2.66f, 0.1f}, {0.14f, 0.08f, 0.12f}, Palette::Bone);
        for (int claw = 0; claw < 4; ++claw) {
            // Starting at 45 degrees puts the claws at 45, 135, 225 and 315, which leaves the
            // skull's face open towards +Z.
            const MeshBuilder turned = grip.At({0, 2.52f, 0}, Euler(0, 45 + 90 * static_cast<float>(claw), 0));
            turned.Cone({0, 0, 0.14f}, {0, 0.62f, 0.3f}, 0.05f, Palette::Bone, 4);
        }
        break;
    // Neither adds any geometry, so a caller needs no check of its own before drawing.
    case Bow:
    case None: break;
    }
}

void DrawShield(const MeshBuilder& boss, const HumanoidLook& look) {
    const Paint metal = Paint(look.metal).Shiny(0.7f);
    boss.Lathe({{ShieldRadius, -0.05f}, {ShieldRadius, 0.05f}}, metal);
    boss.Lathe({{ShieldRadius - 0.1f, 0.04f}, {0.2f, 0.13f}}, Paint(look.cloth).Mottled(0.16f));
    // The boss starts at height 0.12 on the radius of 0.2 where the cloth ends at 0.13, so the two
    // overlap instead of leaving a seam.
    boss.Lathe({{0.2f, 0.12f}, {0.12f, 0.24f}, {0, 0.42f}}, metal, 6);
}

void DrawQuiver(const MeshBuilder& middle) {
    middle.TaperedRod({0, -0.6f, 0}, {0, 0.55f, 0}, 0.15f, 0.21f, Palette::DarkLeather);
    for (const Vector3& place : {Vector3{-0.09f, 0, 0.03f}, Vector3{0.1f, 0.08f, 0.05f}, Vector3{0, 0.14f, -0.09f}}) {
        middle.At(place).Rod({0, 0.4f, 0}, {0, 0.8f, 0}, 0.025f, Palette::Charcoal, 3);
        // The cone's point is its second argument, so the fletching narrows downwards onto the
        // shaft, whose end at 0.8 lies inside it.
        middle.At(place).Cone({0, 1.05f, 0}, {0, 0.65f, 0}, 0.1f, Palette::Red, 3);
    }
}

SharedMesh ThrowingAxeMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& balance) {
        // Lowering the grip by the balance moves the mesh's origin up the haft, so simply turning
        // the object spins the axe about that point. The head, 1 above the grip, ends up 1 - 0.6 =
        // 0.4 above the origin.
        const MeshBuilder grip = balance.At(Axis::Down * ThrowingAxeBalance);
        DrawHaft(grip, -0.25f, 1.25f);
        grip.Rod({0, 0.55f, 0}, {0, 0.75f, 0}, 0.085f, Palette::Red, 5);
        DrawAxeHead(grip.At({0, 1, 0}));
    });
    return mesh;
}

SharedMesh IceChunkMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& chunk) {
        chunk.Lump({}, Vector3{0.55f}, Paint(Palette::Ice).Shiny().Glowing(0.15f).Mottled(0.12f), 5);
    });
    return mesh;
}

} // namespace Halvesk
