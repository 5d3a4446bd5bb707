/*
 * Ice formed from tapered rods, lumps and cones, with sizes, places and shades rolled from the
 * caller's random source. The waterfall lays a row of leaning columns, covers their feet and top
 * with larger lumps and finishes with the same icicles that can be hung elsewhere. The pieces get
 * their paint from one helper, apart from the snow on the lip.
 */
#include "content/models/world/Ice.h"

#include "content/models/Palette.h"
#include "content/models/world/BuildingParts.h"

namespace Halvesk {
namespace {

constexpr Color BlueIce = Color::Hex(0x9CCCE4);
constexpr Color DeepIce = Color::Hex(0x5E9CC4);
constexpr Color Frost = Color::Hex(0xE6F2FA);

// The shade is rolled per call, so pieces that touch still stand out from one another.
Paint IcePaint(const Color& color, RandomSource& random) {
    return Paint(color.Shaded(random.Range(0.92f, 1.06f))).Shiny(0.7f).Mottled(0.04f);
}

} // namespace

void BuildFrozenWaterfall(const Site& site, float width, float height, RandomSource& random) {
    // Columns where the streams ran, thickest at the foot where the ice has piled up.
    for (float x = -width / 2; x <= width / 2; x += random.Range(0.9f, 1.6f)) {
        const float top = height * random.Range(0.85f, 1.0f);
        const float reach = random.Range(0.6f, 1.3f);
        const Vector3 foot{x, -1, reach + 0.4f};
        site.stone.TaperedRod(foot, {x * 0.9f, top, -0.6f}, random.Range(0.9f, 1.4f), random.Range(0.25f, 0.5f),
                              IcePaint(random.Chance(0.3f) ? DeepIce : BlueIce, random), 6);
        // Bulges where the fall met a ledge.
        for (float y = random.Range(3.0f, 6.0f); y < top - 2; y += random.Range(4.0f, 7.0f)) {
            // The share of the way up, used to keep the bulge on its leaning column. Halfway up, a
            // column from x 4 has moved in to 3.8; with a reach of 1 its z has gone from 1.4 to
            // 0.4, and the bulge sits 0.3 in front.
            const float along = y / top;
            site.stone.Lump({x * (1 - along * 0.1f), y, Lerp(foot.z, -0.6f, along) + 0.3f},
                            {random.Range(0.9f, 1.5f), random.Range(0.8f, 1.4f), 0.8f}, IcePaint(BlueIce, random),
                            random.Range(0, 50));
        }
    }
    site.stone.Lump({0, -0.4f, 1.6f}, {width * 0.6f, 1.4f, 2.6f}, IcePaint(Frost, random), random.Range(0, 50), true);
    // The frozen lip at the top, with snow on it.
    site.stone.Lump({0, height, -1.2f}, {width * 0.55f, 0.9f, 1.6f}, Paint(Palette::Snow).Mottled(0.03f),
                    random.Range(0, 50));
    BuildIcicles(site.At({0, height - 0.4f, 0.3f}), width * 0.9f, 2.4f, random);
}

void BuildIcicles(const Site& site, float width, float length, RandomSource& random) {
    for (float x = -width / 2; x <= width / 2; x += random.Range(0.25f, 0.6f)) {
        const float hang = length * random.Range(0.3f, 1.0f);
        // Thickness follows the length asked for, not this icicle's own hang, so short ones come
        // out stubby.
        site.trim.Cone({x, 0, 0}, {x + random.Range(-0.05f, 0.05f), -hang, 0}, random.Range(0.06f, 0.14f) * length,
                       IcePaint(BlueIce, random), 4);
    }
}

void BuildIceShards(const Site& site, float height, RandomSource& random) {
    for (int shard = 0; shard < 5; ++shard) {
        const float tall = height * random.Range(0.45f, 1.0f);
        const Vector3 foot{random.Range(-0.8f, 0.8f), -0.6f, random.Range(-0.8f, 0.8f)};
        // The sideways offset scales with the shard's own height, which limits the lean to about
        // 30 degrees whatever the size. The foot is sunk 0.6, so that much of the height is below
        // ground.
        const Vector3 tip = foot + Vector3{random.Range(-0.4f, 0.4f) * tall, tall, random.Range(-0.4f, 0.4f) * tall};
        site.stone.Cone(foot, tip, tall * random.Range(0.12f, 0.2f), IcePaint(shard % 2 ? BlueIce : DeepIce, random),
                        5);
    }
}

} // namespace Halvesk
