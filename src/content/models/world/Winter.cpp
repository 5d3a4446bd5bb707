/*
 * Builds the things that stand in deep snow, mostly from lumps of stone or leaves with flatter
 * lumps of snow laid over them. The builders don't call one another; they share the snow's paint
 * and add their shapes to the parts of the site they are given. Sizes, turns and shapes come from
 * the caller's random source, so a draw added or taken out changes what is drawn after it.
 */
#include "content/models/world/Winter.h"

#include "content/models/Palette.h"
#include "content/models/world/BuildingParts.h"

namespace Halvesk {
namespace {

constexpr Color Needles = Color::Hex(0x2E5A4A);
constexpr Color Shrub = Color::Hex(0x3C6A3E);
constexpr Color FreshSnow = Color::Hex(0xF4F8FC);
constexpr Color ClearIce = Color::Hex(0x8EC8E0);
constexpr Color Crack = Color::Hex(0x5E8EB4);

// Callers shade the snow between 0.96 and 1, so that banks and drifts differ a little from the
// caps.
Paint SnowPaint(float shade = 1) {
    return Paint(FreshSnow.Shaded(shade)).Mottled(0.025f);
}

} // namespace

void BuildSnowyPine(const Site& site, RandomSource& random) {
    // Both meshes are built on the first call and shared by all later pines, so nothing in them
    // may depend on the site or the random source.
    static const SharedMesh trunk = BuildMesh([](const MeshBuilder& bark) {
        bark.TaperedRod({0, -1.5f, 0}, {0, 9, 0}, 0.75f, 0.35f, Palette::Bark, 5);
    });
    static const SharedMesh boughs = BuildMesh([](const MeshBuilder& tree) {
        for (float tier = 0; tier < 5; ++tier) {
            // Tiers start 2.8 apart but are about 5 high, so each reaches well into the next. The
            // last starts at 3 + 4 * 2.8 = 14.2 and is 4.8 high, which puts the tip at 19. The
            // turn of 100 degrees a tier keeps the seven-sided cones from lining up.
            const MeshBuilder layer = tree.At({0, 3 + tier * 2.8f, 0}, Euler(3, tier * 100, 0));
            const float radius = 4.6f - tier * 0.75f;
            const float height = 5.6f - tier * 0.2f;
            // At 0.42 of its height the cone of needles has narrowed to 0.58 of its radius. The
            // snow starts there with 0.62, so it stands out by about 0.18 on the lowest tier.
            layer.Cone({}, {0, height, 0}, radius, Paint(Needles.Shaded(0.88f + tier * 0.04f)).Mottled(0.05f), 7);
            // The snow lies on the upper half of each tier, a little proud of the needles.
            layer.Cone({0, height * 0.42f, 0}, {0, height + 0.12f, 0}, radius * 0.62f, SnowPaint(), 7);
        }
    });
    site.bark.Add(trunk);
    site.trim.At({}, Euler(0, random.Range(0.0f, 360.0f), 0)).Add(boughs);
}

void BuildSnowyRocks(const Site& site, const Color& rock, RandomSource& random) {
    const float height = random.Range(1.4f, 2.3f);
    // The stone's middle is at 0.4 and its height counts from there. The cap's middle lies 0.22
    // below this top and it is 0.55 high each way, so it rises 0.33 above the stone.
    const float top = 0.4f + height;
    site.stone.Lump({0, 0.4f, 0}, {2.3f, height, 1.8f}, Paint(rock).Mottled(0.07f), random.Range(0, 50));
    site.stone.Lump({2.1f, 0.1f, 0.9f}, {1.2f, 0.9f, 1}, Paint(rock.Shaded(0.9f)).Mottled(0.07f), random.Range(0, 50));
    // The caps sit proud of the stone, so that from any height a boulder reads as snow over its dark flanks.
    site.trim.Lump({0.1f, top - 0.22f, 0}, {2.05f, 0.55f, 1.65f}, SnowPaint(), random.Range(0, 50));
    site.trim.Lump({2.1f, 0.85f, 0.9f}, {1.05f, 0.32f, 0.9f}, SnowPaint(0.98f), random.Range(0, 50));
    site.cover.Lump({-1.2f, -0.2f, -1.3f}, {2.4f, 0.6f, 1.4f}, SnowPaint(0.97f), random.Range(0, 50));
}

void BuildSnowyCrag(const Site& site, const Color& rock, RandomSource& random) {
    // Drawn in a statement of its own, so that it comes before the shade whatever order a call's
    // arguments are evaluated in.
    const int shape = random.Range(0, 50);
    site.stone.Lump({0, 0.2f, 0}, {2, 2.4f, 1.8f}, Paint(rock.Shaded(random.Range(0.95f, 1.1f))).Mottled(0.08f), shape);
    site.trim.Lump({0.1f, 2.3f, 0}, {1.7f, 0.5f, 1.5f}, SnowPaint(), random.Range(0, 50));
}

void BuildSnowyBush(const Site& site, RandomSource& random) {
    for (const auto& [middle, radius] : {std::pair{Vector3{0, 0.6f, 0}, 1.6f}, {Vector3{1.4f, 0.35f, 0.4f}, 1.1f}}) {
        site.bushes.Lump(middle, {radius, radius * 0.72f, radius},
                         Paint(Shrub.Shaded(random.Range(0.85f, 1.05f))).Mottled(0.08f), random.Range(0, 50));
        // Snow in clots on the top, the needles showing between them and all round the sides.
        ForEachAngle(3, random.Range(0.0f, 120.0f), [&](float angle) {
            site.bushes.Lump(middle + Around(angle, radius * 0.32f, radius * 0.56f),
                             {radius * 0.42f, radius * 0.2f, radius * 0.42f}, SnowPaint(), random.Range(0, 50));
        });
    }
}

void BuildTor(const Site& site, const Color& rock, float height, RandomSource& random) {
    const float width = height / 3;
    float y = -1;
    // The boulders narrow by 0.86 each time, and y climbs by 2.99 to 4.6 a boulder. A tor 12 high
    // climbs from -1 to 11, which takes three to five of them.
    for (float share = 1; y < height - 1; share *= 0.86f) {
        const Vector3 radii{width * share * random.Range(0.8f, 1.15f), random.Range(2.6f, 4.0f),
                            width * share * random.Range(0.65f, 0.95f)};
        // A boulder's middle is 0.8 of its upright radius above y, while y then moves up by 1.15
        // of it. With a radius of 3 the top is at y + 5.4 and the next boulder counts from y +
        // 3.45, so they sink into each other and leave no gaps.
        const Vector3 middle{random.Range(-0.12f, 0.12f) * width, y + radii.y * 0.8f,
                             random.Range(-0.12f, 0.12f) * width};
        const Quaternion lean =
            Euler(random.Range(-12.0f, 12.0f), random.Range(0.0f, 360.0f), random.Range(-12.0f, 12.0f));
        site.stone.At(middle, lean)
            .Lump({}, radii, Paint(rock.Shaded(random.Range(0.85f, 1.05f))).Mottled(0.07f), random.Range(0, 50));
        if (random.Chance(0.35f)) {
            site.trim.At(middle + Axis::Up * radii.y * 0.7f, lean)
                .Lump({}, {radii.x * 0.55f, 0.25f, radii.z * 0.55f}, SnowPaint(), random.Range(0, 50));
        }
        y += radii.y * 1.15f;
    }
}

void BuildCairn(const Site& site, const Color& rock, RandomSource& random) {
    float y = -0.3f;
    // Sizes run 2.2, 1.63, 1.2, 0.89 and 0.66; the next, 0.49, ends the loop, so a cairn has five
    // stones.
    for (float size = 2.2f; size > 0.5f; size *= 0.74f) {
        const Vector3 stone{size, size * 0.55f, size * random.Range(0.8f, 1.0f)};
        site.stone
            .At({random.Range(-0.15f, 0.15f), y + stone.y / 2, random.Range(-0.15f, 0.15f)},
                Euler(random.Range(-8.0f, 8.0f), random.Range(0.0f, 90.0f), 0))
            .BevelledBox({}, stone, size * 0.15f, Paint(rock.Shaded(random.Range(0.85f, 1.05f))).Mottled(0.08f));
        // The snow reaches 0.4 of the stone's size from the middle and the next stone about 0.37,
        // so a thin rim shows between them.
        site.trim.At({0, y + stone.y + 0.02f, 0})
            .Lump({}, {stone.x * 0.4f, 0.12f, stone.z * 0.4f}, SnowPaint(), random.Range(0, 50));
        // A little less than the full height, so that the next stone sinks in and its tilt opens
        // no gap.
        y += stone.y * 0.95f;
    }
}

void BuildSnowBank(const Site& site, float length, RandomSource& random) {
    // Lumps reach 1.9 to each side and stand 2.2 apart, so they merge into one bank. A length of
    // 12 gives five, at -4.8, -2.6, -0.4, 1.8 and 4.
    for (float x = -length / 2 + 1.2f; x < length / 2; x += 2.2f) {
        site.stone.Lump({x, 0, random.Range(-0.3f, 0.3f)}, {1.9f, random.Range(1.5f, 2.1f), 1.5f}, SnowPaint(0.98f),
                        random.Range(0, 50));
    }
}

void BuildFrozenLake(const Site& site, float radius, RandomSource& random) {
    constexpr int Corners = 28;
    std::vector<Vector2> shore;
    for (int i = 0; i < Corners; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / Corners;
        const float reach = radius * random.Range(0.93f, 1.05f);
        shore.push_back({reach * std::cos(angle), reach * std::sin(angle)});
    }
    // The sheet lies in XZ; its outline is drawn in XY and turned down.
    site.stone.At({0, -0.15f, 0}, Euler(90, 0, 0)).Extrude(shore, 0.3f, Paint(ClearIce).Shiny(0.8f).Mottled(0.04f));
    const MeshBuilder lines = site.backdrop.At({0, 0.02f, 0});
    for (int i = 0; i < 9; ++i) {
        // Even from a corner of this square the start is 0.71 of the radius out, inside the limit
        // below.
        Vector3 at{random.Range(-0.5f, 0.5f) * radius, 0, random.Range(-0.5f, 0.5f) * radius};
        float heading = random.Range(0.0f, 360.0f);
        for (int step = 0; step < 6; ++step) {
            heading += random.Range(-40.0f, 40.0f);
            const Vector3 next = at + Around(heading, random.Range(1.5f, 3.5f));
            // The shore comes in to 0.93 of the radius at its corners and slightly less between
            // them, so a crack that stops at 0.88 never runs off the ice.
            if (Length(Vector2{next.x, next.z}) > radius * 0.88f) {
                break;
            }
            lines.Beam(at, next, {0.08f, 0.01f}, Paint(Crack).Shiny(0.5f));
            at = next;
        }
    }
    for (std::size_t i = 0; i < shore.size(); i += 2) {
        // The outline's y serves as z here, to match the sheet that was turned down. Drifts sit
        // just outside every second corner and hide the hard edge of the ice.
        const Vector2 edge = shore[i] * 1.02f;
        site.cover.Lump({edge.x, 0, edge.y}, {random.Range(1.2f, 2.2f), random.Range(0.3f, 0.6f), 1.3f},
                        SnowPaint(0.96f), random.Range(0, 50));
    }
}

} // namespace Halvesk
