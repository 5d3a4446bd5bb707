/*
 * Builds trees, bushes, small plants and rocks, mostly from meshes that are made once in
 * near-white and then placed many times with a tint, a scale and a turn. Crowns, bushes, rocks and
 * crags share a small pool of lumps. Some plants have two forms, one for desktop and one for the
 * standalone headsets; both are made in the same call, and the plainer one draws from a copy of
 * the caller's random source. The source therefore moves on by the desktop form's draws alone, and
 * whatever is planted next doesn't depend on the plainer form.
 */
#include "content/models/world/Plants.h"

#include "content/models/world/BuildingParts.h"

#include <map>
#include <mutex>
#include <tuple>

namespace Halvesk {
namespace {

/// Plants are made once in this, and tinted where they are planted.
constexpr Color Blank = Color::Hex(0xF0F0F0);

/// Of 12 faces for the standalone headsets' plainer forms, of 20, and of 80.
enum class LumpDetail { Plain, Coarse, Fine };

/// One of a few lumps of radius 1.
/// Scenery is also made away from the frames, so the lumps are shared under a lock.
const SharedMesh& AnyLump(RandomSource& random, LumpDetail detail, float sway = 0) {
    // Each detail and sway in use has its own set of this many. Leaves use three details with a
    // sway of 0.3 and rocks two with none, so at most 25 lumps are ever made.
    constexpr int Shapes = 5;
    static std::map<std::tuple<int, LumpDetail, float>, SharedMesh> lumps;
    static std::mutex lumpsInUse;
    // Drawn whether or not the lump exists yet, so that the caller's random sequence doesn't
    // depend on what was made before.
    const int shape = random.Range(0, Shapes);
    const std::scoped_lock lock(lumpsInUse);
    // The key has to hold everything the mesh depends on, or two different lumps would share an
    // entry. A new key starts out empty, which is what the test below looks for.
    SharedMesh& lump = lumps[{shape, detail, sway}];
    if (!lump) {
        // The lock is held while the mesh is made, so nothing in here may ask for another lump:
        // the mutex can't be taken twice by one thread.
        lump = BuildMesh([&](const MeshBuilder& builder) {
            const Paint paint = Paint(Blank).Mottled(0.055f).Swaying(sway).Glowing(sway * 0.4f);
            if (detail == LumpDetail::Plain) {
                builder.PlainLump({}, Vector3{1}, paint, shape);
            } else {
                builder.Lump({}, Vector3{1}, paint, shape, detail == LumpDetail::Fine);
            }
        });
    }
    // The reference outlives the lock: a map doesn't move its entries when others are added, and a
    // finished lump isn't replaced.
    return lump;
}

// Shifts red and blue in opposite directions, so that neighbours differ in warmth as well as in
// brightness. A warmth of 0.05 multiplies red by 1.05 and blue by 0.95.
Color Varied(const Color& color, RandomSource& random) {
    const float warmth = random.Range(-0.05f, 0.05f);
    return (color * Color{1 + warmth, 1, 1 - warmth}).Shaded(random.Range(0.92f, 1.08f));
}

// A lump squashed to 0.76 of its width. A mass takes four draws: one for its turn, one for its
// shape and two for its tint.
void BuildLeafMass(const MeshBuilder& builder, const Vector3& center, float radius, const Color& leaves,
                   RandomSource& random, LumpDetail detail = LumpDetail::Coarse) {
    builder.At(center)
        .Scaled({radius, radius * 0.76f, radius})
        .At({}, Euler(0, random.Range(0.0f, 360.0f), 0))
        .Add(AnyLump(random, detail, 0.3f), Varied(leaves, random));
}

// Each blade is a triangle with a narrow foot and a tip that leans out to 0.55. Its height depends
// on its angle alone, between 0.55 and 1.05 of `height`, so no random source is needed and the
// result can be shared.
void BuildBlades(const MeshBuilder& builder, int count, float height, const Paint& paint) {
    ForEachAngle(count, 0, [&](float angle) {
        const float tall = height * (0.8f + 0.25f * std::sin(angle));
        builder.Sheet({Around(angle - 40, 0.2f), Around(angle + 40, 0.2f), Around(angle, 0.55f, tall)}, paint);
    });
}

} // namespace

void BuildBroadleaf(const Site& site, const Color& leaves, RandomSource& random) {
    // A static local is made on the first call, and the language makes other threads wait for it,
    // so this needs no lock of its own.
    static const SharedMesh trunk = BuildMesh([](const MeshBuilder& bark) {
        const Paint paint = Paint(Palette::Bark).Mottled();
        bark.Tube({{{0, -1.5f, 0}, 1.5f}, {{0, 1, 0}, 0.8f}, {{0.4f, 6, 0.2f}, 0.6f}, {{0, 12, 0}, 0.3f}}, paint, 5);
        ForEachAngle(3, 0, [&](float angle) {
            bark.Cone({0.3f, 5.2f, 0.1f}, Around(angle, 4, 10.5f), 0.45f, paint, 3);
        });
    });
    // The standalone headsets' is a trunk of four sides without its boughs, under a crown of four plainer and fuller
    // masses in place of six.
    static const SharedMesh plainTrunk = BuildMesh([](const MeshBuilder& bark) {
        bark.Tube({{{0, -1.5f, 0}, 1.5f}, {{0, 1, 0}, 0.8f}, {{0, 12, 0}, 0.3f}}, Paint(Palette::Bark).Mottled(), 4);
    });
    // Has to be copied before the first draw below, so that both forms start from the same point
    // in the sequence.
    RandomSource plain = random;
    const Site full = site.DesktopOnly();
    full.bark.Add(trunk);
    BuildLeafMass(full.trim, {0, 13.2f, 0}, 4.7f, leaves.Shaded(1.06f), random);
    ForEachAngle(5, 0, [&](float angle) {
        BuildLeafMass(full.trim, Around(angle, 3.7f, random.Range(9.0f, 11.5f)), random.Range(2.8f, 3.8f), leaves,
                      random);
    });

    const Site standalone = site.StandaloneOnly();
    standalone.bark.Add(plainTrunk);
    BuildLeafMass(standalone.trim, {0, 13.2f, 0}, 4.7f, leaves.Shaded(1.06f), plain, LumpDetail::Plain);
    // Three masses have to close the ring that five fill above, so they are larger: 3.3 to 4.4
    // against 2.8 to 3.8.
    ForEachAngle(3, 0, [&](float angle) {
        BuildLeafMass(standalone.trim, Around(angle, 3.7f, plain.Range(9.0f, 11.5f)), plain.Range(3.3f, 4.4f), leaves,
                      plain, LumpDetail::Plain);
    });
}

void BuildBirch(const Site& site, const Color& leaves, RandomSource& random) {
    static const SharedMesh trunk = BuildMesh([](const MeshBuilder& bark) {
        bark.TaperedRod({0, -1.5f, 0}, {0, 15, 0}, 0.55f, 0.2f, Paint(Palette::Bone).Mottled(), 5);
        for (const float y : {1.4f, 3.4f, 4.6f, 6.8f}) {
            // Set off the axis, each dark band breaks through the bark on one side only. At 1.4
            // its outer corner is 0.58 from the axis, where the trunk is 0.49 thick.
            bark.At({}, Euler(0, y * 200, 0))
                .Box({0.12f, y, 0.12f}, {0.62f - y * 0.025f, 0.2f, 0.62f - y * 0.025f}, Palette::DarkStone);
        }
    });
    site.bark.Add(trunk);
    // The stretch applies to the heights given below as well as to the masses: a centre at 9.8
    // ends up at 15.7, which puts the top mass around the trunk's end at 15.
    const MeshBuilder crown = site.trim.Scaled({1, 1.6f, 1});
    BuildLeafMass(crown, {0, 9.8f, 0}, 2.6f, leaves.Shaded(1.05f), random);
    ForEachAngle(3, 0, [&](float angle) {
        BuildLeafMass(crown, Around(angle, 1.6f, random.Range(6.4f, 8.0f)), 2.3f, leaves, random);
    });
}

// Pines share one form, and just their tint is drawn.
void BuildPine(const Site& site, const Color& needles, RandomSource& random) {
    static const SharedMesh trunk = BuildMesh([](const MeshBuilder& bark) {
        bark.TaperedRod({0, -1.5f, 0}, {0, 9, 0}, 0.8f, 0.4f, Palette::Bark, 5);
    });
    static const SharedMesh boughs = BuildMesh([](const MeshBuilder& tree) {
        // Cones 2.9 apart and more than 5 high overlap, and the trunk's end at 9 is hidden among
        // them. From the lowest tier to the top the radius falls from 4.9 to 1.78, and the sway
        // grows from 0 to 0.24, so the foot stays still while the tip moves.
        for (float tier = 0; tier < 5; ++tier) {
            tree.At({0, 3.2f + tier * 2.9f, 0}, Euler(3, tier * 100, 0))
                .Cone({}, {0, 6 - tier * 0.2f, 0}, 4.9f - tier * 0.78f,
                      Paint(Blank.Shaded(0.86f + tier * 0.045f)).Mottled(0.05f).Glowing(0.15f).Swaying(tier * 0.06f),
                      7);
        }
    });
    site.bark.Add(trunk);
    site.trim.Add(boughs, Varied(needles, random));
}

// Built afresh on each call, as its roots and limbs are drawn at random. Between 6 and 27 up, the
// trunk stays within 5% of GreatTreeRadius; BuildTreeLookout relies on that to set its balcony
// against the bark.
void BuildGreatTree(const Site& site, const Color& leaves, RandomSource& random) {
    constexpr float Fork = 27;
    const Paint bark = Paint(Palette::Bark.Shaded(1.15f)).Mottled(0.07f);
    const float girth = GreatTreeRadius;
    site.bark.Lathe({{girth * 1.7f, -3},
                     {girth * 1.25f, 2},
                     {girth * 1.05f, 6},
                     {girth, 12},
                     {girth * 0.95f, 19},
                     {girth, Fork},
                     {girth * 0.4f, 42}},
                    bark, 9);
    // Each root starts inside the trunk, runs down its side, bends round as it spreads, and ends
    // 1.5 below the ground.
    ForEachAngle(7, 10, [&](float angle) {
        const float reach = random.Range(8.0f, 11.0f);
        site.bark.Tube({{Around(angle, girth * 0.5f, 8), 1.5f},
                        {Around(angle, girth * 1.2f, 2.2f), 1.5f},
                        {Around(angle + 8, reach * 0.7f, 0.2f), 1},
                        {Around(angle + 20, reach, -1.5f), 0.4f}},
                       bark, 5);
    });

    // Reaches from about 40 up to 56, and so covers the trunk's end at 42.
    BuildLeafMass(site.trim, {0, 48, 0}, 11, leaves.Shaded(1.08f), random, LumpDetail::Fine);
    ForEachAngle(6, random.Range(0.0f, 60.0f), [&](float angle) {
        const Vector3 tip = Around(angle + 12, random.Range(12.0f, 16.0f), random.Range(36.0f, 42.0f));
        // Limbs start near the axis, 4 below the fork, where the trunk hides their thick ends.
        site.bark.Tube({{Around(angle, 1, Fork - 4), 2}, {Around(angle, 6.5f, Fork + 4), 1.3f}, {tip, 0.5f}}, bark, 5);
        BuildLeafMass(site.trim, tip + Axis::Up * 2, random.Range(7.0f, 8.8f), leaves, random, LumpDetail::Fine);
        // The tip is at 12 degrees from `angle`, so these smaller masses fall about 25 degrees to
        // either side of it and fill the gaps between limbs.
        for (const float turn : {-14.0f, 36.0f}) {
            BuildLeafMass(site.trim,
                          Around(angle + turn, random.Range(15.0f, 20.0f), tip.y + random.Range(-3.0f, 1.0f)),
                          random.Range(3.8f, 5.2f), leaves.Shaded(0.95f), random);
        }
    });
}

void BuildDistantTree(const Site& site, const Color& leaves, bool isPine, RandomSource& random) {
    static const SharedMesh pine = BuildMesh([](const MeshBuilder& tree) {
        tree.Cone({0, -1, 0}, {0, 14, 0}, 5, Blank.Shaded(0.9f), 5);
        // Turned by half of a five-sided cone's 72 degrees, so that the upper cone's corners stand
        // over the lower one's flat sides.
        tree.At({}, Euler(0, 36, 0)).Cone({0, 8, 0}, {0, 20, 0}, 3.5f, Blank, 5);
    });
    if (isPine) {
        site.backdrop.Add(pine, Varied(leaves, random));
    } else {
        // The standalone headsets' is plainer.
        RandomSource plain = random;
        // With the stretch, the crown runs from about 2 below the ground to 13 above it, so no
        // trunk is needed.
        BuildLeafMass(site.DesktopOnly().backdrop.Scaled({1, 1.45f, 1}), {0, 3.8f, 0}, 6.8f, leaves, random);
        BuildLeafMass(site.StandaloneOnly().backdrop.Scaled({1, 1.45f, 1}), {0, 3.8f, 0}, 6.8f, leaves, plain,
                      LumpDetail::Plain);
    }
}

void BuildBush(const Site& site, const Color& leaves, RandomSource& random) {
    BuildLeafMass(site.bushes, {0, 0.7f, 0}, 1.7f, leaves, random);
    BuildLeafMass(site.bushes, {1.5f, 0.4f, 0.4f}, 1.15f, leaves, random);
}

void BuildGrassTuft(const Site& site, const Color& color) {
    static const SharedMesh tuft = BuildMesh([](const MeshBuilder& grass) {
        // White, so that the tint given at planting comes through unchanged.
        BuildBlades(grass, 4, 0.95f, Paint(Colors::White).Swaying(0.12f).Glowing(0.3f));
    });
    site.undergrowth.Add(tuft, color);
}

void BuildFlowers(const Site& site, const Color& color) {
    static const SharedMesh flowers = BuildMesh([](const MeshBuilder& bed) {
        ForEachAngle(3, 0, [&](float angle) {
            // Heads stand at 0.75, 0.88 and 1.02, so the three don't look level.
            const Vector3 head = Around(angle, 0.55f, 0.75f + angle / 900);
            // Stems are kept out of the tint, so `color` reaches the blossoms alone.
            bed.Sheet({Around(angle - 20, 0.3f), Around(angle + 20, 0.3f), head},
                      Paint(Palette::Leaf).Untinted().Swaying(0.12f));
            // The wide end is at the head and the point lies lower and further in, which makes a
            // cup that opens up and outwards.
            bed.Cone(head, head - Around(angle, 0.08f, 0.2f), 0.24f, Paint(Colors::White).Swaying(0.12f).Glowing(0.25f),
                     5);
        });
    });
    site.undergrowth.Add(flowers, color);
}

void BuildReeds(const Site& site) {
    BuildBlades(site.undergrowth, 6, 2.4f, Paint(Palette::Leaf).Swaying(0.2f).Glowing(0.2f));
    site.undergrowth.Cone({}, {0.2f, 3.1f, 0}, 0.06f, Paint(Palette::Leaf).Swaying(0.2f), 3);
    // Follows the stalk's slant, and has the same sway as the stalk so that the two don't part in
    // the wind.
    site.undergrowth.Rod({0.14f, 2.1f, 0}, {0.18f, 2.75f, 0}, 0.12f, Paint(Palette::DarkWood).Swaying(0.2f), 4);
}

void BuildToadstools(const Site& site) {
    for (const float size : {1.0f, 0.6f}) {
        // Size 1 lands on the origin, and size 0.6 lands 0.8 away from it.
        const MeshBuilder toadstool = site.cover.At(Around(size * 300, 2 - 2 * size), Euler(8, size * 200, 0), size);
        toadstool.Lathe({{0.24f, -0.2f}, {0.15f, 0.85f}}, Palette::Bone, 5);
        toadstool.Lathe({{0.75f, 0.75f}, {0.5f, 1.12f}, {0, 1.28f}}, Paint(Palette::Red).Mottled(), 7);
    }
}

void BuildRocks(const Site& site, const Color& color, RandomSource& random) {
    // No sway is asked for, so rocks get lumps of their own that neither move nor glow.
    site.stone.At({0, 0.5f, 0})
        .Scaled({2.3f, random.Range(1.3f, 2.2f), 1.8f})
        .Add(AnyLump(random, LumpDetail::Coarse), color);
    site.stone.At({2.2f, 0.1f, 0.9f})
        .Scaled({1.2f, 0.9f, 1})
        .Add(AnyLump(random, LumpDetail::Coarse), color.Shaded(0.92f));
}

void BuildCrag(const Site& site, const Color& color, RandomSource& random) {
    // The standalone headsets' is plainer.
    RandomSource plain = random;
    // Both forms make the same draws in the same order, from equal starting points, so the plain
    // crag has the same shape number and tint as the full one.
    const auto build = [&](const Site& form, LumpDetail detail, RandomSource& draw) {
        // Centred 1 below the ground and stretched to 3, so about 2 of it shows.
        form.stone.At({0, -1, 0}).Scaled({2, 3, 1.8f}).Add(AnyLump(draw, detail), Varied(color.Shaded(1.08f), draw));
    };
    build(site.DesktopOnly(), LumpDetail::Coarse, random);
    build(site.StandaloneOnly(), LumpDetail::Plain, plain);
}

void BuildPebble(const Site& site, const Color& color, RandomSource& random) {
    static const SharedMesh pebble = BuildMesh([](const MeshBuilder& stone) {
        // Sunk by 0.1, and with its top shifted to one side so that it doesn't look like a cut
        // block. All pebbles share this form and differ in tint.
        stone.TaperedBox({0, -0.1f, 0}, {0.8f, 0.6f}, {0.45f, 0.3f}, 0.38f, Blank, {0.08f, 0});
    });
    site.cover.Add(pebble, Varied(color, random));
}

} // namespace Halvesk
