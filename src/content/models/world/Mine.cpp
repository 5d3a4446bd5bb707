/*
 * Builds the furnishings of a mine: a scaffold, rails, an ore cart, timber frames, torches, rock
 * cones, crystals and the cavern's roof. Larger pieces are put together from smaller ones, as the
 * tunnel mouth is from frames and torches, and the scaffold takes its floor from BuildDeck. Where
 * a piece varies from one to the next, the caller hands in the random source and its draws move
 * that source on; the ore cart has its own fixed seed instead, so its heap is the same on each
 * cart.
 */
#include "content/models/world/Mine.h"

#include "content/models/ParticlePresets.h"
#include "content/models/world/BuildingParts.h"
#include "content/models/world/Lookouts.h"

namespace Halvesk {
namespace {

// Measured between the middles of the two rails.
constexpr float Gauge = 1.3f;
// The least distance between sleepers along a stretch long enough for several; the real one is
// stretched to fit.
constexpr float SleeperSpacing = 1.4f;
constexpr Color RailIron = Color::Hex(0x5C5E66);

void BuildLadderOf(const MeshBuilder& wood, const Vector3& foot, const Vector3& top, const Color& color) {
    const Vector3 half{0.55f, 0, 0};
    wood.Beam(foot - half, top - half, {0.14f, 0.18f}, color);
    wood.Beam(foot + half, top + half, {0.14f, 0.18f}, color);
    // Steps are at least 0.8 long: a ladder of 7 is cut into 8 steps of 0.875 and gets 7 rungs,
    // none at its very ends.
    const float rungs = std::floor(Distance(foot, top) / 0.8f);
    for (float rung = 1; rung < rungs; ++rung) {
        wood.Rod(Lerp(foot, top, rung / rungs) - half, Lerp(foot, top, rung / rungs) + half, 0.07f, color, 3);
    }
}

} // namespace

void BuildScaffold(const Site& site, const BuildingStyle& style, float radius, float height) {
    const float half = radius * 0.85f;
    // A height of 10 gives 3 storeys. At least one is kept, since a height under 1.6 would round
    // to none and leave the posts without beams or braces.
    const float storeys = std::max(1.0f, std::round(height / 3.2f));
    const Paint post = Paint(style.timber).Mottled(0.06f);
    const Paint beam = Paint(style.planks.Shaded(0.85f)).Mottled(0.08f);
    for (const float x : {-half, half}) {
        for (const float z : {-half, half}) {
            // This centre and size make a post that runs from -FoundationDepth up to height - 0.6.
            // The corners lie about 1.2 radii from the middle, outside the round deck, so the
            // posts have to end below its floor.
            site.wood.Box({x, (height - FoundationDepth) / 2 - 0.3f, z}, {0.4f, height + FoundationDepth - 0.6f, 0.4f},
                          post);
        }
    }
    for (float storey = 1; storey <= storeys; ++storey) {
        const float y = height * storey / storeys - 0.55f;
        const float below = height * (storey - 1) / storeys;
        for (int side = 0; side < 4; ++side) {
            // Each side is built as if it were the +Z face and turned into place, so a change to
            // the beams or braces below reaches all four.
            const MeshBuilder face = site.wood.At({}, Euler(0, 90.0f * static_cast<float>(side), 0));
            face.Beam({-half, y, half}, {half, y, half}, {0.26f, 0.3f}, beam);
            // One brace on each face, leaning the other way on every storey.
            const float lean = std::fmod(storey, 2.0f) == 0 ? 1.0f : -1.0f;
            face.Beam({-half * lean, below + 0.3f, half + 0.05f}, {half * lean, y - 0.2f, half + 0.05f}, {0.18f, 0.24f},
                      beam);
        }
    }
    const Site floor = site.At({0, height, 0});
    BuildDeck(floor, style, radius);
    // Posts that carry a rope round the deck, which stops no arrow.
    ForEachAngle(8, 22.5f, [&](float angle) {
        const float next = angle + 45;
        floor.trim.Rod(Around(angle, radius), Around(angle, radius, 1.1f), 0.07f, style.timber, 4);
        floor.trim.Rod(Around(angle, radius, 1), Around(next, radius, 1), 0.04f, Palette::Rope, 3);
    });
    BuildLadderOf(site.trim, {0, -0.5f, -half - 0.5f}, {0, height, -half - 0.3f}, style.planks);
    BuildLight(floor.At(Around(200, radius + 0.35f, -0.6f)), style);
}

// Each pair of neighbouring points makes a stretch of its own, and fewer than two points make
// nothing. Neighbours must not coincide or lie straight above one another, as the cross product
// with Up would then have no direction to give.
void BuildRails(const Site& world, const std::vector<Vector3>& points) {
    const Paint sleeper = Paint(Palette::DarkWood).Mottled(0.1f);
    const Paint rail = Paint(RailIron).Shiny(0.6f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 from = points[i - 1];
        const Vector3 to = points[i];
        const Vector3 along = to - from;
        // Being at right angles to Up, this is level even on a slope, so the track never tilts
        // sideways.
        const Vector3 aside = Normalized(Cross(Axis::Up, along)) * (Gauge / 2);
        for (const float side : {-1.0f, 1.0f}) {
            world.trim.Beam(from + aside * side + Axis::Up * 0.22f, to + aside * side + Axis::Up * 0.22f,
                            {0.12f, 0.16f}, rail);
        }
        // A stretch of 5 gets 3 sleepers, 1.67 apart, with half a step left free at both ends so
        // that the spacing carries on into the next stretch. One shorter than the spacing still
        // gets a sleeper, in its middle.
        const float sleepers = std::max(1.0f, std::floor(Length(along) / SleeperSpacing));
        for (float s = 0; s < sleepers; ++s) {
            // Sleepers top out at 0.13 and the rails' undersides are at 0.14, so the two meet
            // without sharing a face.
            const Vector3 middle = Lerp(from, to, (s + 0.5f) / sleepers) + Axis::Up * 0.06f;
            world.cover.Beam(middle - aside * 1.5f, middle + aside * 1.5f, {0.35f, 0.14f}, sleeper);
        }
    }
}

void BuildOreCart(const Site& site, const Color& ore) {
    const Site tub = site.At({0, 0.95f, 0});
    tub.wood.TaperedBox({0, 0, 0}, {1.4f, 2.2f}, {1.8f, 2.7f}, 1.3f, Paint(Palette::Wood.Shaded(0.8f)).Mottled(0.1f));
    for (const float y : {0.15f, 1.1f}) {
        // The bands widen with height slightly faster than the tub does, so they stay outside its
        // planks: at 1.1 the tub is 1.74 wide and the band 1.80.
        tub.wood.Box({0, y, 0}, {1.45f + y * 0.32f, 0.14f, 2.25f + y * 0.4f}, Paint(Palette::DarkIron).Shiny(0.4f));
    }
    RandomSource random(3);
    for (int i = 0; i < 7; ++i) {
        // Braces make the three draws happen from left to right, which keeps the heap the same
        // with any compiler.
        const Vector3 lump{random.Range(-0.5f, 0.5f), 1.3f + random.Range(0.0f, 0.3f), random.Range(-0.9f, 0.9f)};
        // Lumps 0, 3 and 6 are ore and glow; the other four are plain stone.
        tub.stone.Lump(lump, Vector3{random.Range(0.3f, 0.45f)},
                       i % 3 == 0 ? Paint(ore).Glowing(0.5f).Shiny() : Paint(Palette::DarkStone).Mottled(0.1f), i);
    }
    for (const MeshBuilder& side : site.wood.BothSides()) {
        for (const float z : {-0.8f, 0.8f}) {
            // Turned on its side, the lathe becomes a wheel along X. Its radius equals the height
            // of its middle, so it touches the site's ground level.
            side.At({0.75f, 0.42f, z}, Euler(0, 0, 90))
                .Lathe({{0.42f, -0.08f}, {0.42f, 0.08f}}, Paint(Palette::DarkIron).Shiny(0.5f), 10);
        }
    }
    site.wood.Rod({-0.65f, 0.42f, -0.8f}, {0.65f, 0.42f, -0.8f}, 0.06f, Palette::DarkIron, 4);
    site.wood.Rod({-0.65f, 0.42f, 0.8f}, {0.65f, 0.42f, 0.8f}, 0.06f, Palette::DarkIron, 4);
}

// `width` is measured between the posts' feet; they lean in by 0.2 each. At a width of 5 the posts
// rise from 2.5 to 2.3 off the middle, the braces reach in to 1.2, and the lintel sticks out to
// 2.9.
void BuildMineFrame(const Site& site, const BuildingStyle& style, float width, float height) {
    const Paint timber = Paint(style.timber).Mottled(0.08f);
    for (const MeshBuilder& side : site.wood.BothSides()) {
        side.TaperedRod({width / 2, -1, 0}, {width / 2 - 0.2f, height, 0}, 0.32f, 0.26f, timber, 5);
        side.Beam({width / 2 - 0.2f, height - 1.2f, 0}, {width / 2 - 1.3f, height - 0.15f, 0}, {0.2f, 0.2f}, timber);
    }
    site.wood.Beam({-width / 2 - 0.4f, height + 0.1f, 0}, {width / 2 + 0.4f, height + 0.1f, 0}, {0.45f, 0.5f}, timber);
}

void BuildTunnelMouth(const Site& site, const BuildingStyle& style) {
    constexpr float Width = 5;
    constexpr float Height = 5.5f;
    site.backdrop.Quad({0, Height / 2, -0.4f}, {Width, Height}, Color::Hex(0x0C0A08));
    // Frames stand at 0, -2 and -4; the bound itself is left out.
    for (float z = 0; z > -6; z -= 2) {
        BuildMineFrame(site.At({0, 0, z}), style, Width, Height);
    }
    for (const float x : {-Width / 2 - 1.2f, Width / 2 + 1.2f}) {
        BuildMineTorch(site.At({x, 0, 0.8f}), style);
    }
}

void BuildMineTorch(const Site& site, const BuildingStyle& style) {
    site.stone.TaperedBox({0, -0.6f, 0}, {0.9f, 0.9f}, {0.6f, 0.6f}, 1.1f, Paint(style.stone).Mottled(0.08f));
    // The post starts 0.1 below the top of its stone foot, so no gap shows between them.
    site.wood.Rod({0, 0.4f, 0}, {0, 3.4f, 0}, 0.13f, style.timber, 5);
    BuildLight(site.At({0, 3.4f, 0}), style);
}

void BuildStalagmites(const Site& site, const Color& rock, float height, RandomSource& random) {
    for (int i = 0; i < 4; ++i) {
        // The first cone stands in the middle at full height, and the other three stay below two
        // thirds of it. For a height of 5 they are 1.5 to 3.25 high.
        const float tall = height * (i == 0 ? 1.0f : random.Range(0.3f, 0.65f));
        const Vector2 foot = i == 0 ? Vector2{} : random.InsideUnitCircle() * 2.2f;
        // The tip lies a tenth further out than the foot, so the outer cones lean away from the
        // middle one.
        site.stone.TaperedRod({foot.x, -1, foot.y}, {foot.x * 1.1f, tall, foot.y * 1.1f}, tall * 0.22f, 0.08f,
                              Paint(rock.Shaded(random.Range(0.88f, 1.08f))).Mottled(0.08f), 6);
    }
}

void BuildCrystals(const Site& site, const Color& color, RandomSource& random) {
    for (int i = 0; i < 5; ++i) {
        const Quaternion lean = Euler(random.Range(-35.0f, 35.0f), random.Range(0.0f, 360.0f), 0);
        const float length = random.Range(0.7f, 1.9f);
        const MeshBuilder crystal =
            site.backdrop.At({random.Range(-0.6f, 0.6f), -0.2f, random.Range(-0.6f, 0.6f)}, lean);
        crystal.Cone({}, {0, length, 0}, length * 0.22f, Paint(color).Glowing(0.8f).Shiny(), 5);
    }
    // One lamp lights for the whole cluster.
    site.AddLamp({0, 1, 0}, color, 6);
}

void BuildCavernVault(const MeshBuilder& rock, float radius, float springing, float crown, const Color& color,
                      RandomSource& random) {
    constexpr int Rings = 10;
    constexpr int Segments = 28;
    std::vector<std::vector<Vector3>> rings;
    for (int ring = 0; ring <= Rings; ++ring) {
        const float share = static_cast<float>(ring) / Rings;
        const float reach = radius * std::cos(share * Pi / 2);
        const float height = springing + (crown - springing) * std::sin(share * Pi / 2);
        std::vector<Vector3>& points = rings.emplace_back();
        for (int segment = 0; segment < Segments; ++segment) {
            const float angle = 360.0f * static_cast<float>(segment) / Segments;
            // The lowest ring keeps to `radius`, to meet what stands there, and the last closes on
            // the axis. Heights still wander by up to 1.5 on both.
            const float ragged = ring == 0 || ring == Rings ? 0 : random.Range(-2.5f, 2.5f);
            // Near the crown the raggedness can exceed the reach; without the `max` a point would
            // cross to the other side of the axis.
            points.push_back(Around(angle, std::max(reach + ragged, 0.0f), height + random.Range(-1.5f, 1.5f)));
        }
    }
    for (int ring = 0; ring < Rings; ++ring) {
        for (int segment = 0; segment < Segments; ++segment) {
            // Wraps round, so that segment 27 joins segment 0 and closes the ring.
            const int next = (segment + 1) % Segments;
            const Paint paint = Paint(color.Shaded(random.Range(0.8f, 1.05f))).Mottled(0.06f);
            rock.Sheet({rings[ring][segment], rings[ring][next], rings[ring + 1][next], rings[ring + 1][segment]},
                       paint);
        }
    }
}

} // namespace Halvesk
