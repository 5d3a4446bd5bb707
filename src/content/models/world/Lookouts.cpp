/*
 * Builds the raised places to stand on, and the stand for a board, out of simple shapes. The three
 * lookouts go about it the same way: they raise a copy of the site by `height`, put the deck, the
 * railing and a light there, and build what carries them on the unraised site. Random numbers come
 * from local sources whose seeds are fixed or taken from the height, so equal arguments give equal
 * lookouts.
 */
#include "content/models/world/Lookouts.h"

#include "content/models/world/BuildingParts.h"
#include "content/models/world/Plants.h"

namespace Halvesk {
namespace {

constexpr float RailHeight = 1.1f;
constexpr int DeckSides = 12;

// The twelve posts start half a step round, at 15 degrees, and each brings the rail and the rope
// to the next one, 30 degrees on. The last post, at 345, reaches to 375, which is the first again.
void BuildRailing(const Site& floor, const BuildingStyle& style, float radius) {
    ForEachAngle(DeckSides, 180.0f / DeckSides, [&](float angle) {
        const float next = angle + 360.0f / DeckSides;
        floor.trim.At(Around(angle, radius))
            .Lathe({{0.1f, -0.3f}, {0.08f, RailHeight}, {0.13f, RailHeight + 0.1f}, {0, RailHeight + 0.3f}},
                   style.timber, 4);
        floor.trim.Beam(Around(angle, radius, RailHeight - 0.1f), Around(next, radius, RailHeight - 0.1f),
                        {0.13f, 0.1f}, style.planks);
        floor.trim.Rod(Around(angle, radius, 0.6f), Around(next, radius, 0.6f), 0.035f, Palette::Rope, 3);
    });
}

/// A light under the floor, where it is in nobody's line of sight.
void BuildLookoutLight(const Site& floor, const BuildingStyle& style, float radius) {
    const Vector3 foot = Around(180, radius + 1, -2.7f);
    floor.trim.Tube({{Around(180, radius - 1, -0.5f), 0.09f}, {Around(180, radius, -3), 0.08f}, {foot, 0.08f}},
                    style.timber, 4);
    BuildLight(floor.At(foot, 0, 0.9f), style);
}

// The two sides are set apart along X, so this suits a ladder that leans along Z. Rounding the
// count down keeps the rungs at least 1 apart: a ladder 11.1 long is cut into 11 steps and gets
// rungs 1 to 10. One shorter than 2 gets none.
void BuildLadder(const MeshBuilder& trim, const Vector3& foot, const Vector3& top, const Color& color) {
    const Vector3 half{0.6f, 0, 0};
    trim.Beam(foot - half, top - half, {0.16f, 0.2f}, color);
    trim.Beam(foot + half, top + half, {0.16f, 0.2f}, color);
    const float rungs = std::floor(Distance(foot, top));
    for (float rung = 1; rung < rungs; ++rung) {
        trim.Rod(Lerp(foot, top, rung / rungs) - half, Lerp(foot, top, rung / rungs) + half, 0.08f, color, 3);
    }
}

} // namespace

void BuildDeck(const Site& site, const BuildingStyle& style, float radius) {
    const float planks = std::round(radius * 3);
    // Half the deck's extent along Z at this X. The `max` keeps the root's argument from falling
    // below 0 where rounding puts an X past the edge.
    const auto halfLength = [&](float x) { return std::sqrt(std::max(radius * radius - x * x, 0.0f)); };
    RandomSource random(7);
    for (float i = 0; i < planks; ++i) {
        // A deck of radius 3 has 9 planks at a pitch of 0.667; the 0.015 taken off each side
        // leaves gaps of 0.03.
        const float left = radius * (2 * i / planks - 1) + 0.015f;
        const float right = left + 2 * radius / planks - 0.03f;
        // Held to 60% of the plank's shorter edge, the joint leaves both pieces some length even
        // on the narrow outermost planks.
        const float joint = random.Range(-0.6f, 0.6f) * std::min(halfLength(left), halfLength(right));
        for (const float end : {-1.0f, 1.0f}) {
            const float seam = joint + end * 0.015f;
            site.wood.Sheet({{left, 0, seam},
                             {left, 0, end * halfLength(left)},
                             {right, 0, end * halfLength(right)},
                             {right, 0, seam}},
                            style.planks.Shaded(random.Range(0.9f, 1.07f)));
        }
    }
    const float rim = radius + 0.3f;
    // A shallow tray: its floor lies 0.04 below the planks and closes the gaps between them, and
    // its lip stands 0.06 above them.
    site.wood.Lathe(
        {{0, -0.6f}, {rim, -0.6f}, {rim, 0.06f}, {radius - 0.15f, 0.06f}, {radius - 0.15f, -0.04f}, {0, -0.04f}},
        style.timber, DeckSides);
}

void BuildTimberLookout(const Site& site, const BuildingStyle& style, float radius, float height) {
    const Site floor = site.At({0, height, 0});
    BuildDeck(floor, style, radius);
    BuildRailing(floor, style, radius + 0.1f);
    BuildLookoutLight(floor.At({}, -35), style, radius + 0.1f);

    const float tiers = std::ceil(height / 5.5f);
    // Share 0 is the ground and 1 the top of a leg, which leans in from 1.15 to 0.8 of the radius.
    // The lerp must be unclamped, because a foot has a negative share that carries the same slope
    // on into the ground. `height` divides that share, so it must not be 0.
    const auto onLeg = [&](float angle, float share) {
        return Around(angle, LerpUnclamped(radius * 1.15f, radius * 0.8f, share), (height - 0.5f) * share);
    };
    ForEachAngle(4, 45, [&](float angle) {
        site.wood.TaperedRod(onLeg(angle, -FoundationDepth / height), onLeg(angle, 1), 0.45f, 0.32f, style.timber);
        for (float tier = 0; tier < tiers; ++tier) {
            // At a height of 12 there are 3 tiers, and the lowest braces climb from share 0.05 to
            // 0.32.
            const float low = (tier + 0.15f) / tiers;
            const float high = (tier + 0.95f) / tiers;
            site.wood.Beam(onLeg(angle, low), onLeg(angle + 90, high), {0.22f, 0.4f}, style.planks.Shaded(0.85f));
            site.wood.Beam(onLeg(angle + 90, low), onLeg(angle, high), {0.16f, 0.4f}, style.planks.Shaded(0.78f));
        }
    });
    BuildLadder(site.trim, {0, -1, -radius - 2}, {0, height, -radius - 0.4f}, style.planks);
    BuildBanner(site.At({0, height - 0.6f, radius + 0.35f}), style, 1.7f, std::min(height * 0.55f, 4.5f));
}

void BuildStoneLookout(const Site& site, const BuildingStyle& style, float radius, float height) {
    const float shaft = radius * (style.isGraceful ? 0.72f : 0.95f);
    const float rim = radius + 0.55f;
    BuildRoundMasonry(site.stone, -FoundationDepth, height - 1, shaft * 1.2f, shaft, style.stone);
    // The flare starts inside the shaft, at 95% of its radius, so that it grows out of the masonry
    // without a gap. It ends 0.25 outside the deck's frame.
    site.stone.Lathe(
        {{shaft * 0.95f, height - 3}, {shaft + 0.3f, height - 1.8f}, {rim, height - 0.9f}, {rim, height - 0.1f}},
        Paint(style.dressedStone).Mottled(0.03f), DeckSides);

    const Site floor = site.At({0, height, 0});
    BuildDeck(floor, style, radius);
    BuildRailing(floor, style, radius + 0.1f);
    // The merlons stop at the floor's rim: above it, an archer on the deck sees only pale slabs in the way.
    ForEachAngle(DeckSides, 0, [&](float angle) {
        BuildMerlon(floor.trim.At(Around(angle, rim - 0.2f, -1.3f), Euler(0, angle, 0), 0.6f), style, rim * 0.5f, 1.1f);
    });
    BuildLookoutLight(floor.At({}, -35), style, radius + 0.1f);
    BuildDoor(site.At({0, 0, -shaft * 1.1f}, 180), style);
    for (const float angle : {-60.0f, 60.0f}) {
        BuildBanner(site.At(Around(angle, rim + 0.1f, height - 1), angle), style, 1.9f, std::min(height * 0.55f, 6.0f));
    }
}

void BuildTreeLookout(const Site& site, const BuildingStyle& style, float radius, float height) {
    // Puts the trunk's nominal surface right at the deck's edge, which holds as long as
    // BuildGreatTree keeps its trunk near GreatTreeRadius at the deck's height.
    const float trunk = -radius - GreatTreeRadius;
    RandomSource random(RoundToInt(height));
    BuildGreatTree(site.At({0, 0, trunk}), style.leaves, random);

    const Site floor = site.At({0, height, 0});
    BuildDeck(floor, style, radius);
    BuildRailing(floor, style, radius + 0.1f);
    for (const float x : {-0.7f, 0.0f, 0.7f}) {
        site.wood.Tube({{{x * 2, height - 8, trunk + 2}, 0.5f},
                        {{x * radius * 0.8f, height - 3.5f, -radius * 0.6f}, 0.35f},
                        {{x * radius, height - 0.55f, radius * 0.5f}, 0.25f}},
                       style.timber, 5);
    }
    BuildDoor(floor.At({0, 0, -radius - 0.5f}), style);
    BuildLookoutLight(floor.At({}, 250), style, radius);
    BuildBanner(floor.At({0, -0.6f, radius + 0.35f}), style, 1.7f, 4.5f);
}

void BuildBoardStand(const Site& site, const BuildingStyle& style, float height) {
    constexpr float HalfWidth = 3.9f;
    constexpr float HalfHeight = 2;
    for (const MeshBuilder& side : site.wood.BothSides()) {
        side.Rod({HalfWidth, -FoundationDepth, 1.1f}, {HalfWidth, height + HalfHeight + 0.6f, 1.1f}, 0.32f,
                 style.timber);
    }
    // Four planks, centred 1.5 and 0.5 below and above the board's middle, with gaps of 0.04.
    for (float y = -HalfHeight + 0.5f; y < HalfHeight; ++y) {
        site.wood.Box({0, height + y, 0.75f}, {HalfWidth * 2 + 0.8f, 0.96f, 0.25f}, Paint(style.planks).Mottled());
    }
    // These show when no board hangs in front of them.
    for (const float x : {-2.4f, 0.0f, 2.4f}) {
        BuildBanner(site.At({x, height + HalfHeight - 0.3f, 0.45f}, 180), style, 1.7f, 3.4f);
    }
    // The roof starts at 2.4 above the board's middle and the posts end at 2.6, so their tops are
    // hidden in it.
    site.wood.TaperedBox({0, height + HalfHeight + 0.4f, 0.8f}, {HalfWidth * 2 + 2, 2.2f}, {HalfWidth * 2 + 1, 0}, 1,
                         style.roof);
}

} // namespace Halvesk
