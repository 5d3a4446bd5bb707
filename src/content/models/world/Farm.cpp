/*
 * Puts farmland models together from simple solids, each in the frame of the site it is given. The
 * builders work on their own and keep no state between calls. The mill adds its wheel to the site
 * as a mesh of its own, apart from the house, and both are laid out from the same wheel radius.
 * Crop rows draw from the caller's random source, so the order in which rows are built shapes how
 * they look.
 */
#include "content/models/world/Farm.h"

#include "content/models/world/BuildingParts.h"

namespace Halvesk {
namespace {

constexpr float WheelRadius = 4.6f;
constexpr Color Furrow = Color::Hex(0x7A5A3A);

// The hub is the mesh's origin and the axle runs along Z. The paddles reach 4.95 from the hub, a
// little past WheelRadius, so anything that must clear the wheel has to allow for that.
SharedMesh MillWheel() {
    return BuildMesh([](const MeshBuilder& wheel) {
        wheel.Rod({0, 0, -1.6f}, {0, 0, 1.6f}, 0.45f, Palette::DarkIron);
        for (const float side : {-0.75f, 0.75f}) {
            // A quarter turn about X brings the ring upright, round the axle along Z.
            const MeshBuilder rim = wheel.At({0, 0, side}, Euler(90, 0, 0));
            rim.Torus({}, WheelRadius - 0.2f, 0.22f, Palette::DarkWood, 16);
        }
        ForEachAngle(16, 0, [&](float angle) {
            const MeshBuilder spoke = wheel.At({}, Euler(0, 0, angle));
            spoke.Box({0, WheelRadius / 2, 0}, {0.22f, WheelRadius, 0.22f}, Palette::Wood);
            // The paddles stand across the rims, out past them.
            spoke.Box({0, WheelRadius - 0.1f, 0}, {0.14f, 0.9f, 1.9f}, Palette::PaleWood.Shaded(0.8f));
        });
    });
}

} // namespace

void BuildWaterMill(const Site& site, const BuildingStyle& style) {
    constexpr Vector3 Size{8.6f, 6.5f, 11};
    constexpr float Plinth = 2.4f;
    // The base drops by as much as the height gains, so the top stays at Plinth: -6 + 8.4 = 2.4.
    BuildMasonry(site.stone, {0, -FoundationDepth - 2, 0}, {Size.x + 1, Plinth + FoundationDepth + 2, Size.z + 1},
                 style.stone);
    const float walls = Plinth + Size.y;
    site.stone.Box({0, Plinth + Size.y / 2, 0}, {Size.x, Size.y, Size.z}, Paint(style.plaster).Mottled(0.03f));
    // The timbers of the frame, proud of the plaster.
    for (const float x : {-Size.x / 2, Size.x / 2}) {
        for (const float z : {-Size.z / 2, 0.0f, Size.z / 2}) {
            site.wood.Box({x, Plinth + Size.y / 2, z}, {0.45f, Size.y, 0.45f}, style.timber);
        }
        site.wood.Box({x, Plinth + Size.y * 0.55f, 0}, {0.4f, 0.35f, Size.z}, style.timber);
    }
    BuildGableRoof(site.At({0, walls, 0}), style, {Size.x + 1.6f, 5, Size.z + 1.4f});
    // Spans 9.9 to 14.9, so it starts inside the roof, which is 5 high over eaves at 8.9, and ends
    // above the ridge.
    site.stone.Box({-Size.x / 2 + 1.2f, walls + 3.5f, -2.5f}, {1.3f, 5, 1.3f}, style.stone);
    BuildDoor(site.At({0, Plinth, Size.z / 2 + 0.1f}), style);
    BuildWindow(site.At({0, Plinth + 3.6f, Size.z / 2 + 0.1f}), style);
    site.wood.Box({0, Plinth - 0.3f, Size.z / 2 + 1.5f}, {2.6f, 0.3f, 3}, style.planks);

    // The wheel turns on an axle from the wall, over a race of planks that brings it the water.
    const float hubHeight = Plinth + 0.6f;
    // Far enough out for the paddles: their inner edge is at 6.1 - 0.95 = 5.15, and the plinth
    // ends at 4.8.
    const float hubOut = Size.x / 2 + 1.8f;
    site.wood.Rod({Size.x / 2, hubHeight, 0}, {hubOut + 1, hubHeight, 0}, 0.3f, Palette::DarkIron);
    site.wood.Box({hubOut + 1.3f, hubHeight - 1.5f, 0}, {0.6f, 3, 0.8f}, style.timber);
    // The race falls from 8.3 to 8 on its way to the wheel and ends just past the axle.
    site.wood.Beam({hubOut, hubHeight + WheelRadius + 0.7f, -7}, {hubOut, hubHeight + WheelRadius + 0.4f, 0.5f},
                   {2, 0.5f}, style.planks);
    // The quarter turn lays the wheel's Z axle along the site's X, in line with the rod from the
    // wall.
    site.At({hubOut, 0, 0}, 90).AddWheel({0, hubHeight, 0}, MillWheel(), -24);
}

void BuildCropRow(const Site& site, float length, Crop kind, const Color& crop, RandomSource& random) {
    site.backdrop.TaperedBox({0, -0.5f, 0}, {1.7f, length}, {0.6f, length - 0.4f}, 0.85f,
                             Paint(Furrow.Shaded(random.Range(0.92f, 1.05f))).Mottled(0.06f));
    // Only a colour equal to Furrow counts as fallow; another brown still gets a crop. A fallow
    // row makes a single draw from the random source.
    if (crop == Furrow) {
        return;
    }
    // One unbroken band down the ridge, so that a field reads as its rows from afar, with the crop's own shape on it.
    const float band = length - 0.1f;
    if (kind == Crop::Grain) {
        const Paint stalks = Paint(crop.Shaded(random.Range(0.82f, 0.92f))).Mottled(0.05f).Swaying(0.1f);
        // Starts at 0.25, inside the ridge, whose top is at 0.35, so that no gap shows between
        // them.
        site.cover.TaperedBox({0, 0.25f, 0}, {0.8f, band}, {0.55f, band - 0.2f}, 0.75f, stalks);
        const Paint ears = Paint(crop.Shaded(random.Range(1.0f, 1.1f))).Swaying(0.2f).Glowing(0.2f);
        // Each ear is 0.5 long and the step is 0.42, so neighbours overlap. A row of length 10 has
        // a band of 9.9 and gets 23 pairs; a band of 0.5 or less gets none.
        for (float z = -band / 2 + 0.2f; z < band / 2 - 0.3f; z += 0.42f) {
            const float lean = random.Range(-0.15f, 0.15f);
            const float tall = random.Range(1.4f, 1.7f);
            for (const float side : {-0.25f, 0.25f}) {
                site.cover.Sheet({{side, 0.85f, z}, {side, 0.85f, z + 0.5f}, {side + lean, tall, z + 0.25f}}, ears);
            }
        }
        return;
    }
    const Paint leaves = Paint(crop.Shaded(0.78f)).Mottled(0.06f);
    site.cover.TaperedBox({0, 0.2f, 0}, {0.9f, band}, {0.7f, band - 0.2f}, 0.3f, leaves);
    for (float z = -band / 2 + 0.45f; z < band / 2 - 0.3f; z += 0.85f) {
        // Heads reach down to 0.36 or lower, into the leaves that end at 0.5, so they don't float.
        site.cover.Lump({random.Range(-0.05f, 0.05f), 0.62f, z}, {0.36f, random.Range(0.26f, 0.32f), 0.36f},
                        Paint(crop.Shaded(random.Range(0.95f, 1.1f))).Swaying(0.05f), random.Range(0, 50));
    }
}

void BuildScarecrow(const Site& site, const Color& coat) {
    site.wood.Rod({0, -0.8f, 0}, {0, 3.4f, 0}, 0.1f, Palette::DarkWood, 5);
    site.wood.Rod({-1.5f, 2.5f, 0}, {1.5f, 2.5f, 0}, 0.08f, Palette::DarkWood, 5);
    // The coat covers 1.2 to 2.7 and so hides the middle of the crossbar at 2.5, where the sleeves
    // begin.
    site.trim.TaperedBox({0, 1.2f, 0}, {1.1f, 0.5f}, {0.8f, 0.4f}, 1.5f, Paint(coat).Mottled(0.08f));
    for (const MeshBuilder& side : site.trim.BothSides()) {
        side.Beam({0.4f, 2.5f, 0}, {1.4f, 2.4f, 0}, {0.35f, 0.35f}, coat.Shaded(0.9f));
        side.Cone({1.45f, 2.4f, 0}, {1.75f, 2.1f, 0.1f}, 0.2f, Palette::Straw, 4);
    }
    site.straw.Sphere({0, 3.1f, 0}, 0.38f, Paint(Palette::Straw).Mottled(0.1f), 6);
    site.straw.Cone({0, 3.35f, 0}, {0, 3.95f, 0}, 0.7f, Palette::Straw.Shaded(0.8f), 7);
}

} // namespace Halvesk
