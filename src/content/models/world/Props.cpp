/*
 * Assembles village and camp props from a few simple solids each. No random source is passed in,
 * so whatever variety a prop has comes from its own angles and loops. Each part goes into the
 * site's builder for its material, and that choice decides whether arrows stick in it and how it
 * is shadowed. Many parts begin below y 0, which keeps their feet hidden where the ground is
 * uneven.
 */
#include "content/models/world/Props.h"

#include "content/models/ParticlePresets.h"
#include "content/models/world/BuildingParts.h"

namespace Halvesk {
namespace {

void BuildCask(const MeshBuilder& wood) {
    wood.Lathe({{0.7f, -0.3f}, {0.92f, 0.7f}, {0.92f, 1.4f}, {0.72f, 2.1f}}, Paint(Palette::Wood).Mottled(0.08f), 8);
    // At radius 0.95 against the belly's 0.92, the hoops stand clear of the staves instead of
    // sharing their surface.
    for (const float y : {0.55f, 1.4f}) {
        wood.Lathe({{0.95f, y}, {0.95f, y + 0.16f}}, Palette::DarkIron, 8);
    }
}

void BuildCrate(const MeshBuilder& wood) {
    wood.Box({0, 0.8f, 0}, Vector3{1.8f}, Paint(Palette::PaleWood).Mottled());
    for (const float y : {0.05f, 1.6f}) {
        wood.Box({0, y, 0}, {1.95f, 0.3f, 1.95f}, Palette::Wood);
    }
    // The brace is 1.9 across, between the crate's 1.8 and the bands' 1.95, so it shows on the
    // faces yet stays within the bands.
    wood.Beam({-0.8f, 0.1f, 0}, {0.8f, 1.5f, 0}, {1.9f, 0.28f}, Palette::Wood);
}

} // namespace

void BuildFence(const Site& site, const Vector3& from, const Vector3& to) {
    for (const Vector3& foot : {from, to}) {
        site.trim.TaperedBox(foot + Axis::Down, {0.36f, 0.36f}, {0.28f, 0.28f}, 3.1f, Palette::DarkWood);
    }
    // The rails keep their height above each end, so they slope with the ground when `from` and
    // `to` differ in y.
    for (const float y : {0.8f, 1.6f}) {
        site.trim.Beam(from + Axis::Up * y, to + Axis::Up * y, {0.14f, 0.3f}, Paint(Palette::Wood).Mottled());
    }
}

void BuildSupplies(const Site& site) {
    BuildCask(site.wood);
    BuildCask(site.wood.At({1.2f, 0, 1.6f}));
    BuildCrate(site.wood.At({-2.1f, 0, 0.4f}, Euler(0, 20, 0)));
    // The lower crate's upper band ends at 1.6 + 0.15 = 1.75. This one's underside is at 1.8 - 0.1
    // * 0.7 = 1.73, so it rests there without a gap.
    BuildCrate(site.wood.At({-2, 1.8f, 0.3f}, Euler(0, -15, 0), 0.7f));
}

void BuildCart(const Site& site) {
    const Site cart = site.At({0, 1.5f, 0});
    // The tilt about the axle brings the shafts down to the ground: their ends, 7 ahead, drop by
    // about 7 * sin 12 = 1.46 from a cart raised by 1.5.
    const Quaternion tilt = Euler(12, 0, 0);
    cart.wood.At({}, tilt).Box({0, 0.3f, 0}, {3.2f, 0.25f, 5}, Palette::Wood);
    cart.straw.At({}, tilt).Lump({0, 1.2f, 0}, {1.6f, 1.3f, 2.4f}, Paint(Palette::Straw).Mottled());
    for (const MeshBuilder& side : cart.wood.At({}, tilt).BothSides()) {
        side.Box({1.6f, 0.9f, 0}, {0.2f, 1, 5}, Paint(Palette::Wood).Mottled());
        side.Beam({1.2f, 0.1f, -2}, {0.9f, 0.1f, 7}, {0.22f, 0.22f}, Palette::DarkWood);
        // A torus lies flat around Y, so a quarter turn about Z stands the wheel upright on its
        // axle.
        const MeshBuilder wheel = side.At({1.95f, 0, 0}, Euler(0, 0, 90));
        wheel.Torus({}, 1.4f, 0.36f, Palette::DarkWood, 10);
        // Each rod spans the whole wheel, so three of them make six spokes.
        ForEachAngle(
            3, 0, [&](float angle) { wheel.Rod(Around(angle, -1.35f), Around(angle, 1.35f), 0.1f, Palette::Wood, 4); });
    }
}

void BuildHaystack(const Site& site) {
    site.straw.Lathe({{2.5f, -0.8f}, {2.7f, 1.2f}, {2.1f, 3}, {1, 4.3f}, {0.1f, 4.8f}}, Paint(Palette::Straw).Mottled(),
                     9);
    site.wood.Rod({0, 4, 0}, {0.1f, 6, 0}, 0.1f, Palette::DarkWood, 4);
}

void BuildWheat(const Site& site) {
    // Built on the first call and shared by all clumps after it, so nothing in here may depend on
    // the site.
    static const SharedMesh clump = BuildMesh([](const MeshBuilder& wheat) {
        const Paint straw = Paint(Palette::Straw).Mottled(0.07f).Swaying(0.25f).Glowing(0.25f);
        ForEachAngle(6, 0, [&](float angle) {
            // The stalks spiral outwards: at angle 0 the foot is 0.5 from the middle, at 300 it is
            // 0.5 + 0.6 = 1.1.
            const Vector3 foot = Around(angle, 0.5f + angle / 500, -0.2f);
            const Vector3 across = Around(angle * 2.3f, 0.22f);
            const Vector3 ear = foot * 1.2f + Axis::Up * 1.7f;
            wheat.Sheet({foot, ear - across, ear + Axis::Up * 0.7f, ear + across}, straw);
        });
    });
    site.cover.Add(clump);
}

void BuildWell(const Site& site, const BuildingStyle& style) {
    // The profile climbs the outside, crosses the rim at 1.7 and goes down the inside, which
    // leaves the shaft open. The water's radius of 1.45 tucks its edge into the wall at 1.4.
    site.stone.Lathe({{2, -1}, {2, 0.8f}, {2, 1.7f}, {1.4f, 1.7f}, {1.4f, 0.9f}}, Paint(style.stone).Mottled(0.09f),
                     10);
    site.backdrop.Lathe({{1.45f, 0.9f}, {1.45f, 1}}, Palette::Water.Shaded(0.6f), 10);
    for (const MeshBuilder& side : site.wood.BothSides()) {
        side.Box({1.75f, 3.2f, 0}, {0.3f, 3.6f, 0.3f}, style.timber);
    }
    site.wood.Rod({-2.1f, 3.7f, 0}, {2.1f, 3.7f, 0}, 0.2f, style.planks);
    // A top with no depth turns the tapered box into a ridged roof along X.
    site.wood.TaperedBox({0, 4.9f, 0}, {5, 3.8f}, {4.6f, 0}, 1.6f, style.roof);
}

void BuildLampPost(const Site& site, const BuildingStyle& style) {
    if (style.isGraceful) {
        site.wood.Tube({{{0, -1, 0}, 0.26f},
                        {{0, 3, -0.2f}, 0.17f},
                        {{0, 6, 0}, 0.14f},
                        {{0, 7, 0.8f}, 0.11f},
                        {{0, 6.6f, 1.7f}, 0.06f}},
                       style.timber, 5);
        BuildLight(site.At({0, 4.95f, 1.7f}), style);
    } else {
        site.stone.TaperedBox({0, -1, 0}, {1.2f, 1.2f}, {0.7f, 0.7f}, 2, style.stone);
        site.wood.Rod({0, 1, 0}, {0, 4.6f, 0}, 0.17f, style.timber, 5);
        BuildLight(site.At({0, 4.6f, 0}), style);
    }
}

void BuildArcheryButt(const Site& site) {
    const Vector3 apex{0, 4.6f, -0.7f};
    for (const Vector3& foot : {Vector3{-1.4f, -0.4f, 0.1f}, {1.4f, -0.4f, 0.1f}, {0, -0.4f, -2.6f}}) {
        site.wood.Rod(foot, apex, 0.12f, Palette::DarkWood, 4);
    }
    const MeshBuilder face = site.straw.At({0, 2.7f, -0.2f}, Euler(80, 0, 0));
    const Color rings[] = {Palette::Straw, Palette::Linen, Palette::Blue, Palette::Red, Palette::Gold};
    float radius = 1.7f;
    float depth = 0.45f;
    for (const Color& color : rings) {
        face.Lathe({{radius, 0}, {radius, depth}}, color, 14);
        // Each ring is smaller and 0.03 deeper than the last, so the colours never share a plane.
        // Five rings bring the radius from 1.7 to 0.34; a sixth would have none left.
        radius -= 0.34f;
        depth += 0.03f;
    }
}

void BuildCampfire(const Site& site) {
    ForEachAngle(9, 0, [&](float angle) {
        site.stone.Lump(Around(angle, 1.6f, 0.1f), {0.5f, 0.4f, 0.5f}, Paint(Palette::DarkStone).Mottled(),
                        RoundToInt(angle));
    });
    ForEachAngle(5, 0, [&](float angle) {
        site.wood.Rod(Around(angle, 1.1f), Around(angle, 0.1f, 1.1f), 0.17f, Palette::DarkWood, 5);
    });
    site.backdrop.Lathe({{1.2f, 0}, {0, 0.3f}}, Paint(Palette::Fire).Glowing().Mottled(0.2f), 7);
    site.AddParticles({0, 0.8f, 0}, Particles::Fire(1.6f));
    site.AddParticles({0, 3, 0}, Particles::Smoke(1.4f));
    site.AddLamp({0, 2, 0}, Palette::Fire.Shaded(1.3f), 15);
}

void BuildStakes(const Site& site) {
    site.wood.Rod({-3.4f, 1.1f, 0}, {3.4f, 1.1f, 0}, 0.26f, Palette::Bark, 5);
    // Eight stakes, from -2.7 to about 2.69, lean by turns to either side. Each passes z 0 at
    // about the height of the rail, and the last radius of 0 sharpens it.
    for (float x = -2.7f, lean = 1; x < 3; x += 0.77f, lean = -lean) {
        site.wood.Tube({{{x, -0.5f, -1.5f * lean}, 0.2f}, {{x, 2.1f, lean}, 0.18f}, {{x, 2.8f, 1.65f * lean}, 0}},
                       Paint(Palette::Wood).Mottled(0.1f), 4);
    }
}

void BuildRuneStone(const Site& site, const Color& rune) {
    const Paint stone = Paint(Palette::Stone).Mottled();
    site.stone.TaperedBox({0, -1.5f, 0}, {2.1f, 1.3f}, {2.4f, 1.3f}, 5.5f, stone);
    site.stone.TaperedBox({0, 4, 0}, {2.4f, 1.3f}, {1.1f, 0.7f}, 1.8f, stone, {0.3f, 0});
    // The stone's face is at 1.3 / 2 = 0.65, so the carving's centre line lies just in front of
    // it.
    const MeshBuilder carving = site.backdrop.At({0, 2.4f, 0.66f});
    std::vector<TubePoint> spiral;
    // `turn` is in radians, so the rune winds a little under two times while its scale grows from
    // 0.1 to 0.775.
    for (float turn = 0; turn < 12; turn += 0.75f) {
        spiral.push_back({Vector3{std::sin(turn), std::cos(turn) * 1.4f, 0} * (0.1f + turn * 0.06f), 0.07f});
    }
    carving.Tube(spiral, Paint(rune).Glowing(), 3);
}

} // namespace Halvesk
