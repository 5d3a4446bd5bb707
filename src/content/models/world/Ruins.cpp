/*
 * Builds broken stonework by making plain masonry forms and varying how much of each still stands.
 * Walls go down by FoundationDepth below the origin, and their heights are lengthened by the same
 * amount, so the tops stay where the caller asked. Most builders draw from the caller's random
 * source; adding, removing or reordering a draw changes everything built from that source
 * afterwards. The lookout takes no such source and seeds its own from its height.
 */
#include "content/models/world/Ruins.h"

#include "content/models/world/BuildingParts.h"
#include "content/models/world/Lookouts.h"

namespace Halvesk {
namespace {

constexpr float WallThickness = 2;
constexpr float PieceLength = 1.7f;

// Each call makes one draw, so a block painted by its own call gets its own shade. Keep the result
// where several parts should match.
Paint WeatheredPaint(const Color& color, RandomSource& random) {
    return Paint(color.Shaded(random.Range(0.82f, 1.02f))).Mottled(0.09f);
}

} // namespace

void BuildRuinedWall(const Site& site, const BuildingStyle& style, float length, float height, RandomSource& random) {
    // The length is split into whole pieces near 1.7 long, and at least one. A length of 10 gives
    // 6 pieces of 1.67.
    const float pieces = std::max(1.0f, std::round(length / PieceLength));
    const float piece = length / pieces;
    // The top falls away in one or two breaches, not from stone to stone.
    const float breach = random.Range(0.2f, 0.8f);
    const float breachWidth = random.Range(0.15f, 0.35f);
    for (float i = 0; i < pieces; ++i) {
        const float share = (i + 0.5f) / pieces;
        const float fromBreach = std::abs(share - breach) / breachWidth;
        // Half the height stands at the middle of the breach and all of it from `breachWidth`
        // away, less up to a tenth. With 6 pieces, a breach at 0.5 and a width of 0.2, the fourth
        // piece has share 0.583 and stands at 0.71 before that last factor.
        const float standing = Lerp(0.5f, 1.0f, std::clamp(fromBreach, 0.0f, 1.0f)) * random.Range(0.9f, 1.0f);
        const float x = -length / 2 + piece * (i + 0.5f);
        BuildMasonry(site.stone, {x, -FoundationDepth, 0},
                     {piece + 0.02f, height * standing + FoundationDepth, WallThickness * random.Range(0.92f, 1.0f)},
                     style.stone);
        if (random.Chance(0.35f)) {
            const Vector3 block{x + random.Range(-0.5f, 0.5f), 0.3f, random.Chance(0.5f) ? -1.9f : 1.9f};
            site.stone.At(block, Euler(random.Range(-15.0f, 15.0f), random.Range(0.0f, 90.0f), 0))
                .BevelledBox({}, {1.3f, 0.8f, 0.9f}, 0.12f, WeatheredPaint(style.stone, random));
        }
    }
    // This course runs unbroken through the breach. It sits at 0.35 of the height, while a piece
    // keeps at least 0.45, and it is thicker than the wall so that it shows on both faces.
    site.stone.Box({0, height * 0.35f, 0}, {length - 0.2f, 0.25f, WallThickness + 0.12f},
                   Paint(style.dressedStone).Mottled(0.05f));
}

void BuildRuinedTower(const Site& site, const BuildingStyle& style, float radius, float height, RandomSource& random) {
    constexpr int Segments = 10;
    constexpr float Shell = 1.2f;
    // A gap faces +Z, where the wall fell outwards.
    ForEachAngle(Segments, 0, [&](float angle) {
        // Angle 0 is +Z. That segment gets a fallen block outside the ring in place of its wall,
        // and the check near 360 catches the same direction after a full turn.
        if (std::abs(angle) < 1 || std::abs(angle - 360) < 1) {
            site.stone.At(Around(angle, radius + 1.5f, 0.4f), Euler(0, angle + 20, 8))
                .BevelledBox({}, {2.4f, 1.2f, 1.6f}, 0.15f, WeatheredPaint(style.stone, random));
            return;
        }
        const float crown = height * random.Range(0.6f, 1.0f);
        const MeshBuilder stone = site.stone.At({}, Euler(0, angle, 0));
        // The chord of one segment, plus 0.3 so that neighbours run into each other. A radius of 5
        // gives 3.09 + 0.3 = 3.39.
        const float width = 2 * radius * std::sin(Pi / Segments) + 0.3f;
        BuildMasonry(stone, {0, -FoundationDepth, radius - Shell / 2}, {width, crown + FoundationDepth, Shell},
                     style.stone);
    });
    site.stone.Torus({0, 0.2f, 0}, radius + 0.4f, 0.5f, Paint(style.dressedStone).Mottled(0.05f), Segments);
}

void BuildRuinedLookout(const Site& site, const BuildingStyle& style, float radius, float height) {
    constexpr int Sides = 12;
    const float shaft = radius * 0.9f;
    BuildRoundMasonry(site.stone, -FoundationDepth, height - 0.6f, shaft * 1.25f, shaft, style.stone);
    // The collar widens from the shaft to just beyond the deck's radius, so the deck has something
    // to rest on.
    site.stone.Lathe({{shaft, height - 1.6f}, {radius + 0.3f, height - 0.7f}, {radius + 0.3f, height - 0.1f}},
                     Paint(style.dressedStone).Mottled(0.04f), Sides);
    const Site floor = site.At({0, height, 0});
    BuildDeck(floor, style, radius);
    // Lookouts of equal height get the same pattern of stubs; a height of 12.3 seeds with 123.
    RandomSource random(RoundToInt(height * 10));
    ForEachAngle(Sides, 15, [&](float angle) {
        if (random.Chance(0.45f)) {
            const float stub = random.Range(0.25f, 0.8f);
            floor.stone.At(Around(angle, radius + 0.05f), Euler(0, angle, 0))
                .BevelledBox({0, stub / 2 - 0.1f, 0}, {1.1f, stub + 0.2f, 0.5f}, 0.08f,
                             WeatheredPaint(style.stone, random));
        }
    });
    // The steps that are left wind up the outside, away from where the archer looks.
    for (float step = 0; step * 0.9f < height - 1; ++step) {
        const float angle = 180 + step * 24;
        site.stone
            .At(Around(angle, shaft * 1.25f - step * 0.9f / height * shaft * 0.25f + 0.5f, step * 0.9f),
                Euler(0, angle, 0))
            .Box({0, 0.15f, 0}, {1.6f, 0.3f, 1.2f}, Paint(style.dressedStone).Mottled(0.05f));
    }
}

void BuildBrokenColumn(const Site& site, const BuildingStyle& style, float height, RandomSource& random) {
    constexpr float Radius = 0.75f;
    // One paint for all parts, so that the fallen drum plainly belongs to the column.
    const Paint stone = WeatheredPaint(style.dressedStone, random);
    site.stone.Box({0, -0.5f, 0}, {2.2f, 1.6f, 2.2f}, stone);
    site.stone.Lathe({{Radius * 1.2f, 0.3f}, {Radius, 0.6f}, {Radius * 0.9f, height}}, stone, 10);
    const float tilt = random.Range(15.0f, 30.0f);
    // A short drum, tilted about the top of the shaft and as wide as it, hides the flat end and
    // makes the break slant.
    site.stone.At({0, height, 0}, Euler(tilt, random.Range(0.0f, 360.0f), 0))
        .Lathe({{Radius * 0.9f, -0.6f}, {Radius * 0.88f, 0.2f}}, stone, 10);
    if (random.Chance(0.6f)) {
        const float yaw = random.Range(0.0f, 360.0f);
        // The drum lies on its side with its centre at 0.6, a little less than its radius of 0.64,
        // so it is slightly sunk in the ground.
        const Vector3 fallen = Around(yaw, 2.2f, Radius * 0.8f);
        site.stone.At(fallen, Euler(0, yaw + 90, 90))
            .Lathe({{Radius * 0.85f, -1.2f}, {Radius * 0.85f, 1.2f}}, stone, 10);
    }
}

void BuildRuinedArch(const Site& site, const BuildingStyle& style, float width, float height) {
    constexpr float Pier = 1.8f;
    for (const float side : {-1.0f, 1.0f}) {
        BuildMasonry(site.stone, {side * (width / 2 + Pier / 2), -FoundationDepth, 0},
                     {Pier, height + FoundationDepth, WallThickness}, style.stone);
    }
    const float rise = width * (style.isGraceful ? 0.72f : 0.5f);
    std::vector<Vector2> outline = ArchOutline(width, rise, style.isGraceful);
    // The outline's two end points give way to the outer corners added below, which close the
    // shape around the opening. Their order matters, as the outline is one continuous loop.
    outline.erase(outline.begin());
    outline.pop_back();
    // Leaves 1.2 of stone above the crown: a width of 6 rises 3, or 4.32 when graceful, for a top
    // of 4.2 or 5.52.
    const float top = rise + 1.2f;
    for (const Vector2& corner :
         {Vector2{-width / 2 - Pier, 0}, {-width / 2 - Pier, top}, {width / 2 + Pier, top}, {width / 2 + Pier, 0}}) {
        outline.push_back(corner);
    }
    site.stone.At({0, height, 0}).Extrude(outline, WallThickness, Paint(style.dressedStone).Mottled(0.05f));
}

void BuildSteppedTemple(const Site& site, const BuildingStyle& style, float width, int tiers, RandomSource& random) {
    constexpr float TierHeight = 3.4f;
    constexpr float Inset = 2.6f;
    constexpr float StairWidth = 6;
    float floor = 0;
    float side = width;
    // `floor` and `side` are used after the loop: `floor` is then the top of the last terrace, and
    // `side` is one inset pair narrower than it. The width has to exceed the 5.2 lost per tier.
    for (int tier = 0; tier < tiers; ++tier, floor += TierHeight, side -= Inset * 2) {
        const float bottom = tier == 0 ? -FoundationDepth : floor;
        BuildMasonry(site.stone, {0, bottom, 0}, {side, floor + TierHeight - bottom, side}, style.stone);
        site.stone.Box({0, floor + TierHeight, 0}, {side + 0.4f, 0.35f, side + 0.4f},
                       Paint(style.dressedStone).Mottled(0.05f));
        // Corners have fallen from the terraces here and there.
        if (random.Chance(0.5f)) {
            const float corner = side / 2 + 1.2f;
            site.stone.At({random.Chance(0.5f) ? corner : -corner, floor + 0.6f, side / 2 - 1}, Euler(12, 30, 0))
                .BevelledBox({}, {1.6f, 1.1f, 1.2f}, 0.15f, WeatheredPaint(style.stone, random));
        }
    }
    // The stair climbs the front at the slope of the terraces' edges.
    const float top = floor;
    // How far the top terrace's front lies behind the lowest one's. With width 30 and 2 tiers,
    // `side` ends at 19.6 and the reach is 15 - 9.8 - 2.6 = 2.6.
    const float reach = width / 2 - side / 2 - Inset;
    const int steps = static_cast<int>(top / 0.6f);
    for (int step = 0; step < steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        const float z = width / 2 + 0.6f - share * reach;
        // Blocks are deeper and higher than one step needs, so they overlap and leave no holes. In
        // that example 11 steps rise 0.62 each.
        site.stone.Box({0, share * top + 0.3f - 0.6f, z - 0.9f}, {StairWidth, 1.2f, 1.8f},
                       Paint(style.dressedStone.Shaded(step % 2 ? 0.96f : 1.0f)).Mottled(0.05f));
    }
    for (const MeshBuilder& flank : site.stone.BothSides()) {
        flank.Beam({StairWidth / 2 + 0.4f, 0.6f, width / 2 + 0.6f},
                   {StairWidth / 2 + 0.4f, top + 0.6f, side / 2 + Inset}, {0.8f, 1.2f},
                   Paint(style.stone).Mottled(0.08f));
    }
    // The shrine, with a dark doorway under a lintel.
    const float shrine = std::max(side + Inset, 5.0f);
    BuildMasonry(site.stone, {0, top, -0.4f}, {shrine, 5.5f, shrine - 0.8f}, style.stone);
    site.stone.Box({0, top + 5.8f, -0.4f}, {shrine + 0.8f, 0.6f, shrine}, Paint(style.dressedStone).Mottled(0.05f));
    site.stone.TaperedBox({0, top + 6.1f, -0.4f}, {shrine - 0.4f, shrine - 1.2f}, {1.2f, 1.2f}, 3.2f,
                          Paint(style.stone.Shaded(0.95f)).Mottled(0.08f));
    site.backdrop.Box({0, top + 1.7f, shrine / 2 - 0.35f}, {2, 3.4f, 0.1f}, Palette::Charcoal);
    site.stone.Box({0, top + 3.6f, shrine / 2 - 0.2f}, {3.2f, 0.5f, 0.5f}, style.dressedStone);
}

void BuildRubble(const Site& site, const BuildingStyle& style, RandomSource& random) {
    for (int i = 0; i < 6; ++i) {
        const Vector2 spot = random.InsideUnitCircle() * 1.4f;
        const Vector3 size{random.Range(0.6f, 1.3f), random.Range(0.4f, 0.8f), random.Range(0.5f, 1.0f)};
        // With its centre at 0.3 of its height, a block is partly sunk and seems settled.
        site.stone.At({spot.x, size.y * 0.3f, spot.y}, Euler(random.Range(-20.0f, 20.0f), random.Range(0.0f, 90.0f), 0))
            .BevelledBox({}, size, 0.1f, WeatheredPaint(style.stone, random));
    }
    site.stone.Lump({0, 0, 0}, {1.5f, 0.5f, 1.4f}, WeatheredPaint(style.stone, random), random.Range(0, 100));
}

} // namespace Halvesk
