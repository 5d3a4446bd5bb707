/*
 * Builds what stands at the edge of a lake: a lowered drawbridge, a strip of shore and a
 * boathouse. Water or moat lies towards +Z from the site. The bridge is laid out from its hinge at
 * the origin to an abutment at its length, and its chains run back to a height the caller gives.
 * The shore scatters stones, reeds and logs over two tilted slabs, and the boathouse borrows its
 * roof and its boat from the shared builders.
 */
#include "content/models/world/Lakeside.h"

#include "content/models/world/BuildingParts.h"
#include "content/models/world/Harbour.h"
#include "content/models/world/Plants.h"
#include "platform/math/Random.h"

namespace Halvesk {
namespace {

// Half the width of the bridge's deck. The kerbs, rings, chains, threshold and abutment are all
// placed from it, so they move together.
constexpr float DeckHalfWidth = 4.4f;

/// Links of iron from one point to another, each a short rod turned across the last.
void BuildChain(const MeshBuilder& iron, const Vector3& from, const Vector3& to) {
    // At least two links, which also keeps the divisions below from dividing by zero when the ends
    // coincide. A chain of 7 gets 10 links at steps of 0.7, each drawn for 0.8 of its step, or
    // 0.56.
    const int links = std::max(2, RoundToInt(Distance(from, to) / 0.7f));
    for (int i = 0; i < links; ++i) {
        const Vector3 start = Lerp(from, to, static_cast<float>(i) / static_cast<float>(links));
        const Vector3 end = Lerp(from, to, (static_cast<float>(i) + 0.8f) / static_cast<float>(links));
        iron.Beam(start, end, i % 2 == 0 ? Vector2{0.2f, 0.07f} : Vector2{0.07f, 0.2f}, Palette::DarkIron);
    }
}

} // namespace

void BuildDrawbridge(const Site& site, const BuildingStyle& style, float length, float chainHeight) {
    // A whole number of planks near 0.9 wide, stretched to fill the length: 10 gives 11 planks at
    // steps of 0.909, each 0.05 narrower to leave a gap.
    const float planks = std::round(length / 0.9f);
    for (float i = 0; i < planks; ++i) {
        const float z = length * (i + 0.5f) / planks;
        site.wood.Box({0, -0.16f, z}, {DeckHalfWidth * 2, 0.44f, length / planks - 0.05f},
                      Paint(style.planks.Shaded(0.8f)).Mottled(0.12f));
    }
    for (const MeshBuilder& side : site.wood.BothSides()) {
        side.Box({DeckHalfWidth - 0.3f, -0.75f, length / 2}, {0.7f, 0.9f, length}, style.timber);
        side.Box({DeckHalfWidth + 0.05f, 0.2f, length / 2}, {0.3f, 0.45f, length}, style.timber);
    }
    // The iron that binds it, across the deck and round its outer edge.
    for (float z = 1.2f; z < length - 0.5f; z += 2.6f) {
        site.trim.Box({0, 0.08f, z}, {DeckHalfWidth * 2 + 0.1f, 0.06f, 0.22f}, Paint(Palette::DarkIron).Shiny());
    }
    site.trim.Box({0, 0.1f, length - 0.15f}, {DeckHalfWidth * 2 + 0.3f, 0.3f, 0.3f}, Paint(Palette::DarkIron).Shiny());
    for (const float x : {-1.0f, 1.0f}) {
        const Vector3 ring{x * (DeckHalfWidth - 0.2f), 0.45f, length - 0.6f};
        site.trim.Torus(ring, 0.3f, 0.08f, Palette::DarkIron, 8);
        // From the ring near the far end back to above the hinge, spreading 1.1 outwards on the
        // way so that the chain clears the kerb.
        BuildChain(site.trim, ring, {x * (DeckHalfWidth + 0.9f), chainHeight, 0});
    }
    // The hinge on the threshold, paved back through the gateway, and the abutment on which the far end rests.
    site.stone.Rod({-DeckHalfWidth, -0.4f, 0.15f}, {DeckHalfWidth, -0.4f, 0.15f}, 0.35f, Palette::DarkIron, 8);
    site.stone.Box({0, -0.3f, -2.6f}, {DeckHalfWidth * 2 + 0.4f, 0.6f, 5.2f}, Paint(style.dressedStone).Mottled(0.08f));
    // The abutment's top is level with the threshold at 0, and it starts 0.1 before the end of the
    // deck, so the two overlap.
    BuildMasonry(site.stone, {0, -FoundationDepth - 2, length + 1.2f},
                 {DeckHalfWidth * 2 + 1.6f, FoundationDepth + 2, 2.6f}, style.stone);
    for (const float x : {-1.0f, 1.0f}) {
        site.stone.TaperedBox({x * (DeckHalfWidth + 0.6f), -0.4f, length + 1.2f}, {1.2f, 2.4f}, {0.7f, 1.6f}, 1.6f,
                              style.dressedStone);
    }
}

void BuildLakeShore(const Site& site, const Color& shingle, float length, RandomSource& random) {
    // It slopes in under the water, where the lake's own bank takes over.
    site.backdrop.At({0, -0.35f, 1.5f}, Euler(9, 0, 0)).Box({}, {length, 0.3f, 8}, Paint(shingle).Mottled(0.16f));
    site.backdrop.At({0, 0.05f, -2.6f}, Euler(3, 0, 0))
        .Box({}, {length + 2, 0.25f, 3}, Paint(shingle.Shaded(1.08f)).Mottled(0.12f));
    for (float x = -length / 2 + random.Range(0.5f, 2.0f); x < length / 2; x += random.Range(2.5f, 5.5f)) {
        const float z = random.Range(-2.5f, 2.5f);
        const float size = random.Range(0.4f, 1.3f);
        // The height falls by 0.15 per unit of z, close to the 9 degree slope of the slab, so
        // stones rest on it at either end. The lump's last value comes from x and takes no roll
        // from the random source.
        site.stone.Lump({x, 0.1f * size - z * 0.15f, z}, {size * 1.2f, size * 0.7f, size},
                        Paint(shingle.Shaded(0.8f)).Mottled(), RoundToInt(x * 13));
        // Reeds keep to the positive z side, where the shore goes under water.
        if (random.Chance(0.45f)) {
            BuildReeds(
                site.At({x + random.Range(-1.5f, 1.5f), -0.3f, random.Range(0.5f, 2.5f)}, random.Range(0.0f, 360.0f)));
        }
    }
    // One log, and one more for each full 14 of length: a shore of 30 gets three.
    for (int log = 0; log < static_cast<int>(length / 14) + 1; ++log) {
        const float x = random.Range(-length / 2, length / 2);
        const float yaw = random.Range(-40.0f, 40.0f);
        site.wood.At({x, 0.1f, random.Range(-2.0f, 0.0f)}, Euler(0, yaw, 0))
            .TaperedRod({-2, 0, 0}, {2.2f, 0.05f, 0}, 0.3f, 0.2f, Paint(Palette::Bone.Shaded(0.75f)).Mottled(), 5);
    }
}

void BuildBoathouse(const Site& site, const BuildingStyle& style) {
    constexpr Vector3 Size{7, 4.2f, 10};
    for (const float x : {-Size.x / 2, Size.x / 2}) {
        for (const float z : {-Size.z / 2, 0.0f, Size.z / 2}) {
            site.wood.Rod({x, -4, z}, {x, Size.y, z}, 0.22f, style.timber, 5);
        }
    }
    // A walk down each side and the back wall; the front stands open to the water.
    for (const MeshBuilder& side : site.wood.BothSides()) {
        // The walks run from 2.3 to 3.5 on both sides, which leaves a channel 4.6 wide for the
        // boat. The side walls begin at 0.8, above the walks.
        side.Box({Size.x / 2 - 0.6f, 0.3f, 0}, {1.2f, 0.18f, Size.z}, Paint(style.planks).Mottled(0.1f));
        side.Box({Size.x / 2, Size.y / 2 + 0.4f, 0}, {0.15f, Size.y - 0.8f, Size.z},
                 Paint(style.planks.Shaded(0.85f)).Mottled(0.1f));
    }
    site.wood.Box({0, Size.y / 2, -Size.z / 2}, {Size.x, Size.y, 0.15f},
                  Paint(style.planks.Shaded(0.85f)).Mottled(0.1f));
    BuildGableRoof(site.At({0, Size.y, 0}), style, {Size.x + 1, 2.6f, Size.z + 1});
    // Half a turn points the bow at the back wall, with the stern to the open front.
    BuildRowingBoat(site.At({0, -0.15f, 0.6f}, 180), style.banner.Shaded(0.8f));
}

} // namespace Halvesk
