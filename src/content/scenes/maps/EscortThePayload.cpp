/*
 * Builds the land and scenery of one escort map, a road from a village over a snowy pass to a
 * stronghold. Two curves over Z, the road's sideways shift and its height, shape both the ground
 * and the waypoints of the cart's road. The land and the layout are each made once on first use
 * and shared by all that follows. The land is cut along Z into nine stretches, and the same
 * building functions run for each, adding only what belongs between its two edges. The world hands
 * out the layout function and a deferred builder for each scene.
 */
#include "content/models/world/Fortifications.h"
#include "content/models/world/Houses.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/models/world/Ruins.h"
#include "content/models/world/Winter.h"
#include "content/scenes/maps/EscortLand.h"

namespace Halvesk {
namespace {
namespace CarriageRoad {

using enum MapNames;

constexpr float RoadStart = -545;
constexpr float RoadEnd = 535;
constexpr Color Granite = Color::Hex(0x8E8C92);
constexpr Color Needles = Color::Hex(0x35624A);

constexpr BuildingStyle Villagers{.roof = Color::Hex(0x9C4A32)};
constexpr BuildingStyle Stronghold{
    .stone = Color::Hex(0xA8A29A), .dressedStone = Color::Hex(0xC6BFB2), .banner = Color::Hex(0x2E4E9A)};

/// A clear afternoon, the sun low in the west over the peaks.
constexpr AtmosphereSettings Afternoon{.toSun = {-0.62f, 0.55f, 0.56f},
                                       .sunColor = Color::Hex(0xFFE6C4),
                                       .sunIntensity = 1,
                                       .skyLight = Color::Hex(0x9CB2D6),
                                       .groundLight = Color::Hex(0x8E8A76),
                                       .zenithColor = Color::Hex(0x2F6CC8),
                                       .horizonColor = Color::Hex(0xC8DAF0),
                                       .cloudCover = 0.3f,
                                       .fogStart = 90,
                                       .fogDensity = 0.0012f,
                                       .shadowRadius = 170};

// The two waves add up to at most 52 to either side, and their angles are in radians: at z 0 the
// road lies at 14 * sin(1), about 11.8. Because x is worked out from z, the road passes each Z
// just once, so a cut at a fixed Z splits it cleanly into an earlier and a later part.
float RoadX(float z) {
    return 38 * std::sin(z / 120) + 14 * std::sin(z / 47 + 1);
}

/// Up from the village to the pass, and down a little to the stronghold's plateau.
float RoadHeight(float z) {
    // The first step climbs from 1 to 58 between z -330 and 10, and the second takes off 16
    // between z 200 and 390. The road is thus at its highest from z 10 to 200 and ends at 42.
    return SmoothStep(1, 58, (z + 330) / 340) + SmoothStep(0, -16, (z - 200) / 190);
}

/// How high the mountains on either side rise above the road.
float WallHeight(float z) {
    // It is 8 up to z -360, 95 from z -60 to 260, and 35 from z 460 on.
    return SmoothStep(8, 95, (z + 360) / 300) + SmoothStep(0, -60, (z - 260) / 200);
}

float ValleyHeight(float x, float z) {
    // The distance is taken straight along X, not square to the road. Up to 45 from the road the
    // ground keeps the road's height, and at 215 the wall is complete. The last factor swings
    // between 0.4 and 1 along Z to make the ridge uneven: at z 0 it is 0.7, which leaves 66.5 of
    // the wall's 95.
    const float across = std::abs(x - RoadX(z));
    return RoadHeight(z) + WallHeight(z) * SmoothStep(0, 1, (across - 45) / 170) * (0.7f + 0.3f * std::sin(z / 90));
}

std::vector<Vector3> Waypoints() {
    std::vector<Vector3> points;
    // The loop stops short of RoadEnd because that point is added after it. The 1080 between the
    // ends is exactly 24 steps of 45, so a test with <= would put the last point in twice.
    for (float z = RoadStart; z < RoadEnd; z += 45) {
        points.push_back({RoadX(z), RoadHeight(z), z});
    }
    points.push_back({RoadX(RoadEnd), RoadHeight(RoadEnd), RoadEnd});
    return points;
}

/// Where each stage's gate stands, as distances along the road.
constexpr std::array StageEnds{290.0f, 570.0f, 850.0f};

const EscortLand& Land() {
    static const EscortLand land = [] {
        const std::vector<Vector3> waypoints = Waypoints();
        // The road's top of 58 lies above the snow line of 54. Plant picks its snowy stretches by
        // fixed Z limits, so a change to the road's height or to the snow line means checking
        // those limits too.
        Landscape valley{.center = {0, 0},
                         .baseHeight = ValleyHeight,
                         .roughness = 0.7f,
                         .hills = {{{-150, -470}, 60, 14, 0.3f}, {{170, -430}, 70, 18, 0.3f}, {{0, 470}, 70, 4, 0.8f}},
                         .mountains = {.start = 560, .height = 340, .snowLine = 54},
                         .colors = {.grass = Color::Hex(0x86AE54),
                                    .otherGrass = Color::Hex(0x5E8E46),
                                    .road = Color::Hex(0xB8A07A),
                                    .rock = Granite},
                         .seed = 27};
        // This must stay the first road added, as BuildStretch also takes roads[0] for the cart's.
        // The span only views the waypoints, which live until the lambda returns.
        valley.roads.emplace_back(std::span<const Vector3>(waypoints));
        return EscortLand(std::move(valley), Villagers);
    }();
    return land;
}

// Handed to BuildLookouts as a plain function pointer, so it can't capture anything. The change
// comes where the road begins to climb; z -330 itself already gets stone.
Support SupportAt(float z) {
    return z < -330 ? Support::Timber : Support::Stone;
}

// A negative `right` lies to the left of the road. The returned y is the world's Z, which is why
// callers compare it with fromZ and toZ.
Vector2 Beside(float distance, float right) {
    return Land().Beside(distance, right);
}

float YawAlong(float distance) {
    return Land().YawAlong(distance);
}

/// Whether a building there would stand in a platform's way.
bool IsNearPlatform(const EscortMapLayout& layout, const Vector2& place) {
    // Every stage is searched, not just those of the stretch being built, since a platform across
    // an edge can still be too close. Only the distance over the ground counts, and exactly 22 is
    // far enough.
    for (const EscortStageLayout& stage : layout.stages) {
        for (const PlatformLayout& platform : stage.platforms) {
            if (Length(Vector2{platform.floor.position.x, platform.floor.position.z} - place) < 22) {
                return true;
            }
        }
    }
    return false;
}

void BuildVillage(WorldBuilder& map, const EscortMapLayout& layout, float fromZ, float toZ) {
    // The lower edge belongs to this stretch and the upper one to the next, so a place right on an
    // edge is taken by one of them only.
    const auto inside = [&](const Vector2& place) {
        return place.y >= fromZ && place.y < toZ && !IsNearPlatform(layout, place);
    };
    RandomSource random(6);
    // Houses face the road on both sides as it leaves the village.
    for (float distance = 10; distance < 190; distance += 26) {
        for (const float side : {-1.0f, 1.0f}) {
            // Seven distances come up, from 10 to 166. The right side is set 9 further along, so
            // that houses don't stand straight across from each other.
            const Vector2 place = Beside(distance + (side > 0 ? 9 : 0), side * random.Range(17.0f, 24.0f));
            if (inside(place)) {
                BuildHouse(map.Plot(place, YawAlong(distance) + (side > 0 ? -90 : 90), 9), Villagers,
                           random.Chance(0.4f) ? 2 : 1);
            }
        }
    }
    // The plot is made inside the callback, so a place that is turned down leaves the map
    // untouched.
    const auto place = [&](const Vector2& where, auto&& build) {
        if (inside(where)) {
            build(where);
        }
    };
    place(Beside(60, 30), [&](const Vector2& where) { BuildWell(map.Plot(where, 20, 4), Villagers); });
    place(Beside(95, -32), [&](const Vector2& where) { BuildMarketStall(map.Plot(where, 30, 5), Palette::Red); });
    place(Beside(120, 36), [&](const Vector2& where) { BuildMarketStall(map.Plot(where, -60, 5), Palette::Gold); });
    place(Beside(30, -40), [&](const Vector2& where) { BuildCart(map.Plot(where, 60, 4)); });
    place(Beside(160, 60), [&](const Vector2& where) { BuildWindmill(map.Plot(where, -120, 14), Villagers); });
    for (const float distance : {20.0f, 70.0f, 130.0f, 180.0f}) {
        place(Beside(distance, 8), [&](const Vector2& where) { BuildLampPost(map.Plot(where, 0, 1), Villagers); });
    }
    for (const float distance : {210.0f, 240.0f}) {
        place(Beside(distance, -45), [&](const Vector2& where) { BuildHaystack(map.Plot(where, 0, 4)); });
    }
    const Vector2 field = Beside(225, 55);
    if (inside(field)) {
        map.Plot(field, 0, 16);
        map.Strew({.center = field, .radius = 16, .count = 500, .scale = {0.85f, 1.1f}, .roadMargin = 8},
                  [](const Site& site, RandomSource&) { BuildWheat(site); });
    }
}

void BuildFoothills(WorldBuilder& map, float fromZ, float toZ) {
    const auto place = [&](const Vector2& where, auto&& build) {
        if (where.y >= fromZ && where.y < toZ) {
            build(where);
        }
    };
    RandomSource random(8);
    place(Beside(330, -70),
          [&](const Vector2& where) { BuildRuinedTower(map.Plot(where, 0, 9), Stronghold, 4.5f, 16, random); });
    for (const float distance : {420.0f, 520.0f, 640.0f, 760.0f}) {
        // The first two stand to the right of the road and the other two to the left. At 14 their
        // middles lie just outside the strip of 12.
        place(Beside(distance, distance < 600 ? 14 : -14),
              [&](const Vector2& where) { BuildCairn(map.Plot(where, 0, 2), Granite, random); });
    }
    // Where the road crests the pass, a shrine to those who crossed before.
    place(Beside(700, 26),
          [&](const Vector2& where) { BuildRuneStone(map.Plot(where, -90, 3), Color::Hex(0x6CA8FF)); });
}

void BuildStronghold(WorldBuilder& map, float fromZ, float toZ) {
    const Pose gate = Land().AlongRoad(Land().RoadLength() - 12);
    const Vector2 gatePlace{gate.position.x, gate.position.z};
    // The gate's place decides for the whole stronghold: one stretch builds the gate, walls, keep
    // and towers together, and the others leave here. The parts are not tested one by one.
    if (gatePlace.y < fromZ || gatePlace.y >= toZ) {
        return;
    }
    // The half turn makes the gate look back down the road at the arriving cart. In the frame of
    // `walls`, negative z therefore leads on past the gate, where the keep stands at 48 and the
    // spire at 56.
    const float yaw = YawAlong(Land().RoadLength() - 12) + 180;
    BuildGatehouse(map.Plot(gatePlace, yaw, 14), Stronghold);
    const Site walls = map.Everywhere().At(map.Ground(gatePlace), yaw);
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 from = walls.WorldPoint({side * Gatehouse::HalfSpan, 0, 0});
        const Vector3 to = walls.WorldPoint({side * 70, 0, -12});
        map.AddWall({{from.x, from.z}, {to.x, to.z}}, 12);
        BuildTower(map.Plot({to.x, to.z}, 0, 8), Stronghold, 4.6f, 22);
    }
    const Vector3 keep = walls.WorldPoint({0, 0, -48});
    BuildKeep(map.Plot({keep.x, keep.z}, yaw, 24), Stronghold, {28, 28, 22});
    const Vector3 spire = walls.WorldPoint({8, 0, -56});
    // The spire stands about 11 from the keep's middle, within the keep's plot of 24, and its own
    // plot has no size.
    BuildTower(map.Plot({spire.x, spire.z}, 0, 0), Stronghold, 6, 50);
}

void Plant(WorldBuilder& map, float fromZ, float toZ) {
    const Vector2 middle{RoadX((fromZ + toZ) / 2), (fromZ + toZ) / 2};
    EscortLand::StrewCrags(map, middle, 300, fromZ, toZ);
    // A stretch is snowy as a whole, judged by its middle. Those at -20, 100 and 220 pass, so
    // snowy growth covers z -80 to 280. Broadleaf trees go by the middle too and come only in the
    // first two stretches, at -520 and -380.
    const bool isSnowy = middle.y > -120 && middle.y < 330;
    map.Strew({.center = middle,
               .radius = 330,
               .count = 5000,
               .room = 3.2f,
               .scale = {0.8f, 1.5f},
               .roadMargin = EscortLand::StripHalfWidth + 4,
               .clumps = 30,
               .fromZ = fromZ,
               .toZ = toZ},
              [isSnowy, z = middle.y](const Site& site, RandomSource& random) {
                  if (isSnowy) {
                      BuildSnowyPine(site, random);
                  } else if (z < -330 && random.Chance(0.6f)) {
                      BuildBroadleaf(site, Palette::Leaf, random);
                  } else {
                      BuildPine(site, Needles, random);
                  }
              });
    map.Strew(
        {.center = middle, .radius = 300, .count = 260, .room = 2, .scale = {0.5f, 1.6f}, .fromZ = fromZ, .toZ = toZ},
        [isSnowy](const Site& site, RandomSource& random) {
            (isSnowy ? BuildSnowyRocks : BuildRocks)(site, Granite, random);
        });
    if (!isSnowy) {
        map.Strew({.center = middle, .radius = 200, .count = 240, .room = 1.2f, .fromZ = fromZ, .toZ = toZ},
                  [](const Site& site, RandomSource& random) { BuildBush(site, Palette::Leaf, random); });
        const GroundColors& colors = map.Land().Land().colors;
        map.Strew({.center = middle, .radius = 120, .count = 2200, .clumps = 9, .fromZ = fromZ, .toZ = toZ},
                  [&](const Site& site, RandomSource& draw) {
                      BuildGrassTuft(site, Lerp(colors.grass, colors.otherGrass, draw.Value()));
                  });
    }
}

Scenery BuildStretch(const EscortMapLayout& layout, float fromZ, float toZ) {
    // Whatever needs a plot comes before Plant, so that the trees are strewn around the buildings
    // and not the other way about.
    WorldBuilder map = Land().Stretch(fromZ, toZ);
    EscortLand::BuildLookouts(map, layout, fromZ, toZ, SupportAt);
    EscortLand::BuildBoardStands(map, layout, fromZ, toZ, Villagers);
    BuildVillage(map, layout, fromZ, toZ);
    BuildFoothills(map, fromZ, toZ);
    BuildStronghold(map, fromZ, toZ);
    Plant(map, fromZ, toZ);
    return EscortLand::FinishStretch(map, fromZ, toZ, Land().Land().roads[0]);
}

/// The land is cut across the road into stretches, each a scene.
constexpr std::array StretchEdges{-600.0f, -440.0f, -320.0f, -200.0f, -80.0f, 40.0f, 160.0f, 280.0f, 400.0f, 600.0f};
// Row i belongs to the stretch between edges i and i + 1, with its tiers from low to high. Ten
// edges need nine rows: the loop that makes the parts is bounded by the edges alone, so an edge
// added without a row would read past the end.
constexpr std::array<std::array<MapNames, 3>, 9> StretchScenes{{
    {Payload_HV_LS_Segment06b_Q1, Payload_HV_LS_Segment06b_Q2, Payload_HV_LS_Segment06b},
    {Payload_HV_LS_Segment07_Q1, Payload_HV_LS_Segment07_Q2, Payload_HV_LS_Segment07},
    {Payload_HV_LS_Segment08_Q1, Payload_HV_LS_Segment08_Q2, Payload_HV_LS_Segment08},
    {Payload_HV_LS_Segment09_Q1, Payload_HV_LS_Segment09_Q2, Payload_HV_LS_Segment09},
    {Payload_HV_LS_Segment10_Q1, Payload_HV_LS_Segment10_Q2, Payload_HV_LS_Segment10},
    {Payload_HV_LS_Segment11_Q1, Payload_HV_LS_Segment11_Q2, Payload_HV_LS_Segment11},
    {Payload_HV_LS_Segment12_Q1, Payload_HV_LS_Segment12_Q2, Payload_HV_LS_Segment12},
    {Payload_HV_LS_MountainsTerrain_Q1, Payload_HV_LS_MountainsTerrain_Q2, Payload_HV_LS_MountainsTerrain},
    {Payload_HV_LS_StrongholdTerrain_Q1, Payload_HV_LS_StrongholdTerrain_Q2, Payload_HV_LS_StrongholdTerrain},
}};

const EscortMapLayout& Layout() {
    static const EscortMapLayout layout = [] {
        EscortMapLayout made = Land().LayOut(StageEnds, 24, 6, 70);
        Land().AddStandIns(made, StretchEdges, StretchScenes);
        return made;
    }();
    return layout;
}

} // namespace CarriageRoad
} // namespace

const EscortWorld& EscortThePayloadWorld() {
    static const EscortWorld world = [] {
        EscortWorld made{.layout = CarriageRoad::Layout};
        for (std::size_t stretch = 0; stretch + 1 < CarriageRoad::StretchEdges.size(); ++stretch) {
            // The index is captured by value because the builder runs after the loop has ended.
            // Layout is called only inside the builder, so making the world works out neither the
            // land nor the layout.
            made.parts.push_back({CarriageRoad::StretchScenes[stretch], [stretch] {
                                      return CarriageRoad::BuildStretch(CarriageRoad::Layout(),
                                                                        CarriageRoad::StretchEdges[stretch],
                                                                        CarriageRoad::StretchEdges[stretch + 1]);
                                  }});
        }
        made.parts.push_back({{MapNames::EscortThePayload_HV_LS_Lights_Q1, MapNames::EscortThePayload_HV_LS_Lights_Q2,
                               MapNames::EscortThePayload_HV_LS_Lights},
                              [] { return CarriageRoad::Land().Distance(CarriageRoad::Afternoon); }});
        return made;
    }();
    return world;
}

} // namespace Halvesk
