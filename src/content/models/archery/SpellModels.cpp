/*
 * Builds the meshes of the spell effects out of a few shared paints. A mesh is built on the first
 * call of its function, kept in a static and handed out again afterwards, so callers share it and
 * must not expect one of their own. Irregular shapes draw on random sources with fixed seeds
 * instead of changing from run to run. The grasping hand alone is spread over several bones.
 */
#include "content/models/archery/SpellModels.h"

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "platform/math/Random.h"

namespace Halvesk {
namespace {

constexpr Paint ember = Paint(Palette::Fire).Glowing();
constexpr Paint crystal = Paint(Palette::Ice).Shiny().Glowing(0.3f).Mottled(0.12f);
constexpr Paint rune = Paint(Palette::DarkMagic).Glowing();
constexpr Color shadow = Color::Hex(0x1A0C2A);

void BuildCrystal(const MeshBuilder& mesh, const Vector3& tip, float radius) {
    // The tip gives both direction and length. The crystal starts narrow at the origin, is widest
    // at 60% of the way and closes to a point.
    mesh.Tube({{{}, radius * 0.4f}, {tip * 0.6f, radius}, {tip, 0}}, crystal, 5);
}

} // namespace

SharedMesh FireClawsMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& ring) {
        for (float turn = 0; turn < 360; turn += 72) {
            const MeshBuilder claw = ring.At({}, Euler(0, turn, 0));
            claw.Tube({{{0, -0.3f, 0.45f}, 0.16f}, {{0, 0.2f, 0.9f}, 0.14f}, {{0, 0.5f, 1.12f}, 0.13f}},
                      Paint(Color::Hex(0x3A1410)).Mottled(0.2f), 5);
            // The glowing talon starts at y = 0.45, inside the dark foot that ends at 0.5, so no
            // gap shows at the bend. The cone overlaps the talon in the same way.
            claw.Tube({{{0, 0.45f, 1.1f}, 0.14f}, {{0, 0.85f, 1.15f}, 0.1f}, {{0, 1.15f, 0.98f}, 0.06f}},
                      Paint(Color::Hex(0xE8380C)).Glowing().Mottled(0.15f), 5);
            claw.Cone({0, 1.13f, 1}, {0, 1.3f, 0.6f}, 0.06f, Paint(Palette::Flame).Glowing(), 5);
        }
        ring.Rod({0, -0.2f, 0}, {0, 0.02f, 0}, 0.9f, Color::Hex(0x3A1810), 12);
    });
    return mesh;
}

SharedMesh MeteorMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& rock) {
        rock.Lump({}, Vector3{1.4f}, Paint(Color::Hex(0x40241A)).Mottled(0.2f), 1);
        // The ember is a little smaller than the rock but sits lower, so it shows through mainly
        // underneath.
        rock.Lump({0, -0.25f, 0}, Vector3{1.3f}, ember, 2);
    });
    return mesh;
}

SharedMesh IceBurstMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& burst) {
        RandomSource random(7);
        for (int spike = 0; spike < 26; ++spike) {
            // The rise cycles through -8, 16, 40 and 64 degrees, while the turn goes on by 137.5
            // degrees per spike. That angle doesn't divide the circle evenly, so spikes don't line
            // up in rows.
            const float rise = static_cast<float>(spike % 4) * 24 - 8;
            const Vector3 direction = Euler(-rise, 137.5f * static_cast<float>(spike), 0) * Axis::Forward;
            BuildCrystal(burst, direction * random.Range(0.55f, 1.0f), random.Range(0.04f, 0.08f));
        }
    });
    return mesh;
}

SharedMesh IceShardMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& shard) { BuildCrystal(shard, Axis::Up, 0.16f); });
    return mesh;
}

SharedMesh IceDomeMesh(bool isFine) {
    const auto dome = [](int sides) {
        return BuildMesh([=](const MeshBuilder& ball) { ball.Sphere({}, 0.5f, crystal.Mottled(0.2f), sides); });
    };
    // The first call builds both domes, whichever one it asks for.
    static const SharedMesh fine = dome(18);
    static const SharedMesh coarse = dome(10);
    return isFine ? fine : coarse;
}

SharedMesh RuneCircleMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& circle) {
        circle.Torus({}, 1, 0.035f, rune, 28);
        circle.Torus({}, 0.76f, 0.022f, rune, 24);
        const Vector2 stroke{0.034f, 0.034f};
        for (int mark = 0; mark < 14; ++mark) {
            const MeshBuilder sign = circle.At({}, Euler(0, 360.0f * static_cast<float>(mark) / 14, 0));
            // The cross stroke moves through 0.82, 0.87 and 0.92, and odd marks start it left of
            // the upright, so the signs repeat after six. The furthest end, 0.97, stays inside the
            // outer ring.
            const float bar = 0.82f + 0.05f * static_cast<float>(mark % 3);
            sign.Beam({0, 0, 0.8f}, {0, 0, 0.96f}, stroke, rune);
            sign.Beam({mark % 2 ? -0.06f : 0, 0, bar}, {0.06f, 0, bar + 0.05f}, stroke, rune);
        }
        for (float turn = 0; turn < 360; turn += 90) {
            // Joins two points of the inner ring a quarter turn apart; the four beams form a
            // square inside it.
            circle.At({}, Euler(0, turn, 0)).Beam({0, 0, 0.76f}, {0.76f, 0, 0}, stroke, rune);
        }
    });
    return mesh;
}

SharedMesh LightningMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& bolt) {
        constexpr int kinks = 11;
        const Paint core = Paint(Color::Hex(0xE8C8FF)).Glowing();
        RandomSource random(3);
        Vector3 below{};
        for (int kink = 1; kink <= kinks; ++kink) {
            const Vector3 aside = Euler(0, 137.5f * static_cast<float>(kink), 0) * Axis::Forward;
            // The bolt is built upwards from the origin. Kink 11 of 11 brings it to a height of
            // exactly 1, where its thickness runs out to 0.
            const Vector3 above = aside * random.Range(0.02f, 0.06f) + Axis::Up * (static_cast<float>(kink) / kinks);
            bolt.TaperedRod(below, above, 0.011f, kink == kinks ? 0 : 0.014f, core, 4);
            bolt.Cone(below, below + aside * 0.08f + Axis::Down * 0.1f, 0.011f, rune, 4);
            // The next piece starts where this one ended, which keeps the bolt in one line.
            below = above;
        }
    });
    return mesh;
}

SharedMesh VoidMesh() {
    static const SharedMesh mesh =
        BuildMesh([](const MeshBuilder& ball) { ball.Sphere({}, 0.55f, Paint(Colors::Black).Glowing(), 14); });
    return mesh;
}

SharedMesh VoidRingMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& ring) { ring.Torus({}, 1, 0.035f, rune, 24); });
    return mesh;
}

SharedMesh GraspingHandMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& hand) {
        const Paint skin = Paint(shadow.Shaded(2.2f)).Mottled(0.2f).Glowing(0.3f);
        hand.OnBone(0).Tube(
            {{{0, -4.5f, 0}, 0.9f}, {{0, -1.2f, 0}, 0.55f}, {{0, -0.3f, 0}, 1.15f}, {{0, 0.1f, 0}, 1.1f}}, skin, 7);
        // Bone 0 is the palm, so the mesh needs 1 + GraspingFingers bones. The fingers have the
        // same shape in their own bone's space; where they stand and how far they curl is up to
        // the bones.
        for (int finger = 1; finger <= GraspingFingers; ++finger) {
            const MeshBuilder bone = hand.OnBone(finger);
            bone.Tube({{{0, -0.2f, 0}, 0.34f}, {{0, 1.1f, 0.25f}, 0.3f}, {{0, 2, -0.05f}, 0.22f}}, skin, 5);
            bone.Cone({0, 1.95f, -0.03f}, {0, 2.8f, -0.65f}, 0.22f, rune, 5);
        }
    });
    return mesh;
}

} // namespace Halvesk
