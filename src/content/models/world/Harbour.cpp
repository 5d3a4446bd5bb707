/*
 * Builds what stands or floats at the waterside. The quay, jetty and lighthouse take a depth,
 * which is how far their stone or piles go down below the site's origin. The boats share one hull
 * builder, and the two fishing boats also share deck, mast and boom, to which each adds its own
 * sail and ropes at matching coordinates. The sailing one is returned as a mesh, while the other
 * models go straight into the site.
 */
#include "content/models/world/Harbour.h"

#include "content/models/ParticlePresets.h"
#include "content/models/world/BuildingParts.h"
#include "content/models/world/Props.h"

namespace Halvesk {
namespace {

constexpr Color Weed = Color::Hex(0x3F5A3A);
constexpr Color Tar = Color::Hex(0x3A2E2A);

/// A hull along Z, open on top, its gunwale at the builder's origin; `beam` is its widest.
void BuildHull(const MeshBuilder& wood, float length, float beam, float depth, const Color& hull) {
    // The hull is a skin drawn over cross-sections from -Z to +Z. Each has five points in the same
    // order, from one gunwale under the keel to the other, so that the sections join point to
    // point. The first and last points are not joined, which leaves the top open.
    const Paint planks = Paint(hull).Mottled(0.07f);
    std::vector<std::vector<Vector3>> rings;
    constexpr int Stations = 7;
    for (int i = 0; i <= Stations; ++i) {
        // Without the cast this would be a division of integers, zero at every station but the
        // last.
        const float along = static_cast<float>(i) / Stations;
        const float z = (along - 0.5f) * length;
        // Full amidships, fine at the bow and a little blunter at the stern.
        const float fullness = std::sin(Pi * std::clamp(along * 0.94f + 0.03f, 0.0f, 1.0f));
        // A power below 1 keeps the hull broad for longer before it narrows: a fullness of 0.094
        // at the ends still leaves about 0.24 of the beam. The minimum keeps a very narrow hull
        // from closing to nothing.
        const float half = std::max(0.06f, beam / 2 * std::pow(fullness, 0.6f));
        const float keel = depth * (0.55f + 0.45f * fullness);
        // The gunwale rises by 0.35 at both ends and is lowest amidships.
        const float sheer = 0.35f * (std::abs(along - 0.5f) * 2);
        rings.push_back({{-half, sheer, z},
                         {-half * 0.8f, -keel * 0.55f, z},
                         {0, -keel, z},
                         {half * 0.8f, -keel * 0.55f, z},
                         {half, sheer, z}});
    }
    wood.Loft(rings, planks);
    wood.Box({0, 0.02f, 0}, {beam * 0.12f, 0.16f, length * 0.98f}, Palette::DarkWood);
    for (const MeshBuilder& side : wood.BothSides()) {
        side.Beam({beam / 2 - 0.05f, 0.12f, -length * 0.36f}, {beam / 2 - 0.05f, 0.12f, length * 0.36f}, {0.14f, 0.18f},
                  Palette::DarkWood);
    }
}

/// A fishing boat's hull, deck, wheelhouse, mast and boom, along Z, with its gunwale at the builder's origin.
void BuildFishingHull(const MeshBuilder& boat, const Color& hull) {
    // Both fishing boats set their sails and ropes by the mast at z = 1.2, with its top at 11, and
    // by the boom that rises aft from 3 to 3.6. Move either and the callers' numbers must move
    // too.
    BuildHull(boat, 13, 4.4f, 2.2f, hull);
    boat.Box({0, -0.3f, 0}, {4, 0.14f, 11}, Paint(Palette::PaleWood).Mottled());
    boat.Box({0, 0.5f, -4.2f}, {3.2f, 1.6f, 2.6f}, Paint(Palette::Wood).Mottled());
    boat.Box({0, 1.35f, -4.2f}, {3.6f, 0.14f, 3}, Palette::DarkWood);
    boat.Rod({0, -0.3f, 1.2f}, {0, 11, 1.2f}, 0.17f, Palette::Wood, 6);
    boat.Rod({0, 3, 1.4f}, {0, 3.6f, -4.8f}, 0.12f, Palette::Wood, 5);
}

} // namespace

void BuildQuayWall(const Site& site, const BuildingStyle& style, float length, float depth) {
    constexpr float Thickness = 3;
    // The front of the wall is at z = 0.6, and the parts fixed to it below are placed from there.
    BuildMasonry(site.stone, {0, -depth, -Thickness / 2 + 0.6f}, {length, depth + 0.05f, Thickness},
                 style.stone.Shaded(0.92f));
    site.stone.Box({0, 0.08f, 0.4f}, {length, 0.3f, 1.6f}, Paint(style.dressedStone).Mottled(0.05f));
    // The weed and the dark wet stone of the tide line.
    site.backdrop.Box({0, -0.9f, 0.63f}, {length, 0.9f, 0.1f}, Paint(Weed).Mottled(0.15f));
    // Bays whose length is a multiple of 7 carry the spacing on from one to the next: a bay of 14
    // has blocks at -4 and 3, and its neighbour's first is 7 further on.
    for (float x = -length / 2 + 3; x < length / 2 - 1; x += 7) {
        site.stone.Box({x, -1.6f, 0.72f}, {1.6f, 0.3f, 0.25f}, style.dressedStone);
    }
}

void BuildBollard(const Site& site) {
    // The narrow neck under a wider head is what keeps a mooring rope from slipping off.
    site.stone.Lathe({{0.32f, -0.3f}, {0.32f, 0.55f}, {0.24f, 0.7f}, {0.42f, 0.85f}, {0.36f, 1}},
                     Paint(Palette::DarkIron).Shiny(0.3f), 8);
}

void BuildJetty(const Site& site, const BuildingStyle& style, float length, float depth) {
    constexpr float Width = 4;
    // Piles stand in pairs every 3.2 from the shore end; a length of 12 gives four pairs, the last
    // at 10, and the deck runs on past them.
    for (float z = 0.4f; z <= length; z += 3.2f) {
        for (const float x : {-Width / 2 + 0.2f, Width / 2 - 0.2f}) {
            site.wood.Rod({x, -depth, z}, {x, 0.5f, z}, 0.22f, Tar, 6);
        }
        site.wood.Beam({-Width / 2, -0.25f, z}, {Width / 2, -0.25f, z}, {0.3f, 0.3f}, Palette::DarkWood);
    }
    // Eight planks of 0.46 at steps of 0.5, which leaves narrow gaps. They rest on the cross
    // beams, whose tops are at -0.1.
    for (float x = -Width / 2 + 0.25f; x < Width / 2; x += 0.5f) {
        site.wood.Box({x, -0.05f, length / 2}, {0.46f, 0.12f, length}, Paint(style.planks).Mottled(0.1f));
    }
    for (const MeshBuilder& side : site.trim.BothSides()) {
        side.Beam({Width / 2, 1.1f, 0.4f}, {Width / 2, 1.1f, length}, {0.12f, 0.14f}, Palette::Wood);
        side.Beam({Width / 2, -0.05f, length * 0.3f}, {Width / 2, 1.1f, length * 0.3f}, {0.12f, 0.12f}, Palette::Wood);
        side.Beam({Width / 2, -0.05f, length * 0.7f}, {Width / 2, 1.1f, length * 0.7f}, {0.12f, 0.12f}, Palette::Wood);
    }
}

void BuildRowingBoat(const Site& site, const Color& hull) {
    // A slight pitch and roll, as if afloat. Everything below is built in this frame, so seats and
    // oars tilt with the hull.
    const MeshBuilder boat = site.wood.At({0, 0.35f, 0}, Euler(-2, 0, 3));
    BuildHull(boat, 6, 2.2f, 0.9f, hull);
    for (const float z : {-1.2f, 0.4f, 1.6f}) {
        boat.Box({0, -0.1f, z}, {2, 0.12f, 0.5f}, Palette::PaleWood);
    }
    for (const MeshBuilder& side : boat.BothSides()) {
        side.Beam({0.3f, 0.05f, 0.3f}, {2.3f, -0.5f, -0.6f}, {0.1f, 0.1f}, Palette::PaleWood);
    }
}

void BuildFishingBoat(const Site& site, const Color& hull, const Color& sail) {
    BuildFishingHull(site.wood.At({0, 0.7f, 0}, Euler(-1.5f, 0, -2)), hull);
    // The furled sail along its boom, and a pennant at the masthead.
    site.trim.At({0, 0.7f, 0}, Euler(-1.5f, 0, -2))
        .Ellipsoid({0, 3.75f, -1.8f}, {0.42f, 0.42f, 3.1f}, Paint(sail).Mottled(0.08f), 6);
    // The pennant and the ropes are placed in the site's own upright frame, so their heights
    // already include the 0.7 by which the hull is raised.
    BuildPennant(site.At({0, 10.2f, 1.2f}), sail.Shaded(0.7f), 2);
    site.trim.Beam({0, 11.4f, 1.2f}, {0, 1.2f, 7}, {0.04f, 0.04f}, Palette::Rope);
    site.trim.Beam({0, 11.4f, 1.2f}, {0, 1.6f, -6.2f}, {0.04f, 0.04f}, Palette::Rope);
}

SharedMesh FishingBoatUnderSail(const Color& hull, const Color& sail) {
    return BuildMesh([&](const MeshBuilder& mesh) {
        const MeshBuilder boat = mesh.At({0, 0.7f, 0});
        BuildFishingHull(boat, hull);
        // The sail set between the mast and the boom.
        boat.Sheet({{0, 10.4f, 1.05f}, {0, 3.2f, 1.05f}, {0.2f, 3.65f, -4.5f}}, Paint(sail).Mottled(0.08f));
        boat.Beam({0, 11.4f, 1.2f}, {0, 1.2f, 7}, {0.04f, 0.04f}, Palette::Rope);
    });
}

void BuildLighthouse(const Site& site, const BuildingStyle& style, float height, float depth) {
    // The wider base ends at 0.6 with a radius of 5, which leaves a step round the shaft for the
    // door to stand on.
    BuildRoundMasonry(site.stone, -depth, 0.6f, 5.2f, 5, style.stone.Shaded(0.9f));
    BuildRoundMasonry(site.stone, 0.6f, height, 3.4f, 2.5f, style.plaster);
    // Bands start every 6 and stop short of the lantern: a height of 24 gives them at 4, 10 and
    // 16.
    for (float band = 4; band < height - 2; band += 6) {
        // The radius shrinks with height to follow the shaft, just outside it. At a height of 24
        // the band at 16 has 2.86 against the shaft's 2.81. The shaft's own slope depends on the
        // height, so the two belong together.
        site.stone.Lathe({{3.5f - band * 0.04f, band}, {3.5f - band * 0.04f, band + 1.4f}}, Palette::Red, 12);
    }
    site.stone.Lathe({{3.4f, height}, {3.4f, height + 0.5f}}, style.dressedStone, 12);
    ForEachAngle(8, 0, [&](float angle) {
        // The bars end 0.1 inside the roof, so that it rests on them without a gap.
        site.stone.Rod(Around(angle, 2, height + 0.5f), Around(angle, 2, height + 3.5f), 0.18f, Palette::DarkIron, 4);
    });
    site.stone.Cone({0, height + 3.4f, 0}, {0, height + 6, 0}, 2.6f, style.roof, 8);
    // The glowing ball, the fire and the lamp share the space within the bars, and all are placed
    // from `height` so that they move together.
    site.backdrop.Sphere({0, height + 1.9f, 0}, 1.2f, Paint(Palette::Flame).Glowing(), 8);
    site.AddParticles({0, height + 1.4f, 0}, Particles::Fire(1.4f));
    site.AddLamp({0, height + 2, 0}, Palette::Fire.Shaded(1.4f), 26);
    BuildDoor(site.At({0, 0.6f, 3.3f}), style);
}

void BuildNetRack(const Site& site) {
    for (const float x : {-3.0f, 3.0f}) {
        site.wood.Rod({x, -0.4f, 0}, {x, 3.4f, 0}, 0.14f, Palette::DarkWood, 5);
    }
    site.wood.Rod({-3.3f, 3.2f, 0}, {3.3f, 3.2f, 0}, 0.1f, Palette::Wood, 5);
    const Paint net = Paint(Color::Hex(0x7C7460)).Mottled(0.12f).Swaying(0.2f);
    // The top edge hangs just under the pole, while the lower corners come forward by different
    // amounts and end at uneven heights, so the net looks slack.
    site.trim.Sheet({{-2.9f, 3.1f, 0}, {2.9f, 3.1f, 0}, {2.6f, 0.9f, 0.35f}, {-2.7f, 0.7f, 0.3f}}, net);
    for (const float x : {-1.6f, 1.4f}) {
        site.straw.Lathe({{0.45f, 0}, {0.62f, 0.7f}, {0.64f, 0.8f}}, Paint(Palette::Straw).Mottled(0.1f), 7);
        site.cover.At({x, 0.7f, 1.4f}).Ellipsoid({}, {0.4f, 0.16f, 0.4f}, Paint(Palette::Steel).Shiny(), 6);
    }
}

void BuildCargo(const Site& site, RandomSource& random) {
    // Only the supplies are turned; the ropes and the crate keep their places beside them.
    BuildSupplies(site.At({}, random.Range(0.0f, 360.0f)));
    site.straw.Torus({-2.6f, 0.2f, -1.8f}, 0.6f, 0.22f, Palette::Rope, 8);
    site.straw.Torus({-2.6f, 0.55f, -1.8f}, 0.5f, 0.2f, Palette::Rope, 8);
    // The crate's angle is drawn only if there is a crate, so the number of draws differs, and
    // with it what the same source gives to whatever is built next.
    if (random.Chance(0.5f)) {
        site.wood.At({2.8f, 0, -1.6f}, Euler(0, random.Range(0.0f, 90.0f), 0))
            .Box({0, 0.55f, 0}, {2.4f, 1.1f, 1.6f}, Paint(Palette::PaleWood).Mottled());
    }
}

} // namespace Halvesk
