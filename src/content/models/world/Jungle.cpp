/*
 * Hot forest plants made from one shared shape: a leaf of flat pieces that rises from its stalk
 * and then droops. Palm, fern and broad-leaved clump arrange such leaves in a ring, with their own
 * tilt, length and droop, while the creepers are plain tapering strips. The palm is built twice,
 * in a finer and a coarser form for different devices, from one set of random rolls.
 */
#include "content/models/world/Jungle.h"

#include "content/models/Palette.h"
#include "content/models/world/BuildingParts.h"

namespace Halvesk {
namespace {

constexpr Color PalmBark = Color::Hex(0x8A7458);

/// A leaf that arches from its stalk at the origin out along +Z and down, `length` long, in that many pieces.
void BuildFrond(const MeshBuilder& frond, float length, float width, float droop, const Paint& paint, int pieces = 3) {
    Vector3 from{};
    for (int piece = 1; piece <= pieces; ++piece) {
        const float share = static_cast<float>(piece) / static_cast<float>(pieces);
        // The rise grows with the share and the droop with its square, so the leaf goes up first
        // and then bends over. A palm frond 6 long with a droop of 0.8 passes 0.17 and -0.73 and
        // ends at -2.7.
        const Vector3 to{0, length * 0.35f * share - droop * share * share * length, length * share};
        // Taken at the middle of the piece, so that no piece comes out with zero width. Three
        // pieces get 0.5, 1 and 0.5 of the width; two get 0.71 each.
        const float halfWidth = width * std::sin(Pi * (share - 0.5f / static_cast<float>(pieces)));
        const Vector3 across{halfWidth, 0, 0};
        frond.Sheet({from - across * 0.6f, to - across, to + across, from + across * 0.6f}, paint);
        from = to;
    }
}

} // namespace

void BuildPalm(const Site& site, const Color& fronds, RandomSource& random) {
    struct Frond {
        Paint paint;
        Quaternion turn;
        float length;
    };
    // What is random gets rolled here, before the two forms are built. Rolling inside the builder
    // would give the forms different palms.
    const float height = random.Range(11.0f, 15.0f);
    const float lean = random.Range(1.5f, 4.0f);
    const Quaternion trunkTurn = Euler(0, random.Range(0.0f, 360.0f), 0);
    const Quaternion crownTurn = Euler(0, random.Range(0.0f, 360.0f), 0);
    std::vector<Frond> crown;
    ForEachAngle(9, random.Range(0.0f, 40.0f), [&](float angle) {
        const Paint paint = Paint(fronds.Shaded(random.Range(0.85f, 1.1f))).Swaying(0.4f).Mottled(0.05f);
        const Quaternion turn = Euler(random.Range(-15.0f, 10.0f), angle, 0);
        crown.push_back({paint, turn, random.Range(5.0f, 6.5f)});
    });
    const Vector3 top{lean, height, 0};

    // The standalone headsets draw it with a trunk of fewer sides and rings and each frond in fewer pieces.
    const auto build = [&](const Site& form, float ringEvery, int sides, int frondPieces) {
        std::vector<TubePoint> trunk;
        // The sideways shift goes with the square of the share, which bows the trunk: a lean of 4
        // is 1 at half height. The foot is sunk 1.5 into the ground. The limit of 1.01 lets
        // rounding pass without losing the top ring.
        for (float share = 0; share <= 1.01f; share += ringEvery) {
            trunk.push_back(
                {{lean * share * share, height * share - (share == 0 ? 1.5f : 0), 0}, 0.55f - share * 0.25f});
        }
        form.bark.At({}, trunkTurn).Tube(trunk, Paint(PalmBark).Mottled(0.15f), sides);
        const MeshBuilder leaves = form.trim.At({}, crownTurn);
        for (const Frond& frond : crown) {
            BuildFrond(leaves.At(top, frond.turn), frond.length, 0.9f, 0.8f, frond.paint, frondPieces);
        }
        form.bark.Sphere(top + Axis::Down * 0.4f, 0.7f, Palette::DarkWood, sides);
    };
    build(site.DesktopOnly(), 0.25f, 5, 3);
    build(site.StandaloneOnly(), 0.5f, 4, 2);
}

void BuildFern(const Site& site, const Color& fronds, RandomSource& random) {
    const MeshBuilder fern = site.undergrowth.At({}, Euler(0, random.Range(0.0f, 360.0f), 0));
    ForEachAngle(7, 0, [&](float angle) {
        const Paint paint = Paint(fronds.Shaded(random.Range(0.8f, 1.1f))).Swaying(0.3f);
        // The tilt lifts the frond against its droop: one 2 long would end 1.5 below its stalk,
        // and with 35 degrees of lift its tip comes down at about ground level.
        BuildFrond(fern.At({0, 0.1f, 0}, Euler(-35, angle, 0)), random.Range(1.6f, 2.3f), 0.35f, 1.1f, paint);
    });
}

void BuildBigLeaves(const Site& site, const Color& leaves, RandomSource& random) {
    const MeshBuilder clump = site.undergrowth.At({}, Euler(0, random.Range(0.0f, 360.0f), 0));
    ForEachAngle(5, 0, [&](float angle) {
        const float height = random.Range(1.6f, 2.8f);
        const Vector3 tip = Around(angle, 0.9f, height);
        clump.Rod({0, -0.2f, 0}, tip, 0.05f, leaves.Shaded(0.7f), 4);
        const Paint paint = Paint(leaves.Shaded(random.Range(0.85f, 1.1f))).Swaying(0.2f);
        // The leaf starts where its stalk ends and turns by the same angle, so it carries on
        // outwards the way the stalk leans.
        BuildFrond(clump.At(tip, Euler(-10, angle, 0)), random.Range(1.4f, 2.0f), 0.7f, 0.9f, paint);
    });
}

void BuildCreepers(const Site& site, float width, float length, const Color& leaves, RandomSource& random) {
    for (float x = -width / 2; x < width / 2; x += random.Range(0.5f, 1.1f)) {
        const float hang = length * random.Range(0.45f, 1.0f);
        // Strands are 0.6 wide at the top and as little as 0.5 apart, so some overlap; the small
        // shift in depth keeps them from lying in one plane.
        const Vector3 top{x, 0, random.Range(-0.1f, 0.1f)};
        const Paint paint = Paint(leaves.Shaded(random.Range(0.75f, 1.05f))).Swaying(0.15f).Mottled(0.06f);
        site.trim.Sheet({top + Vector3{-0.3f, 0, 0}, top + Vector3{0.3f, 0, 0}, top + Vector3{0.12f, -hang, 0.05f},
                         top + Vector3{-0.12f, -hang, 0.05f}},
                        paint);
    }
}

} // namespace Halvesk
