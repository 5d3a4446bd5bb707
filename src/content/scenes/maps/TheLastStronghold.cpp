#include "content/models/world/Fortifications.h"
#include "content/models/world/Highlands.h"
#include "content/models/world/Houses.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/scenes/maps/Worlds.h"

namespace Halvesk {
namespace {

/// The top of the crag, on which the stronghold stands.
constexpr float CragLevel = 22;
constexpr Vector2 Crag{0, 40};
constexpr Color Basalt = Color::Hex(0x5C5660);
constexpr Color DuskPine = Color::Hex(0x34483E);

constexpr BuildingStyle Bastion{.stone = Color::Hex(0x8C8278),
                                .dressedStone = Color::Hex(0xB4A692),
                                .plaster = Color::Hex(0xCDBDA4),
                                .timber = Color::Hex(0x3E2E26),
                                .planks = Color::Hex(0x8A6A4C),
                                .roof = Color::Hex(0x3C3648),
                                .banner = Color::Hex(0x8E1C1C),
                                .ornament = Color::Hex(0xC89A48)};

constexpr AtmosphereSettings Dusk{.toSun = {-0.86f, 0.15f, 0.48f},
                                  .sunColor = Color::Hex(0xFF9450),
                                  .sunIntensity = 0.95f,
                                  .skyLight = Color::Hex(0x7A6C9E),
                                  .groundLight = Color::Hex(0x6E4C3C),
                                  .zenithColor = Color::Hex(0x29306E),
                                  .horizonColor = Color::Hex(0xF0905A),
                                  .cloudColor = Color::Hex(0xF2A282),
                                  .cloudCover = 0.55f,
                                  .fogStart = 85,
                                  .fogDensity = 0.0011f,
                                  .shadowCenter = {0, 14, 40},
                                  .shadowRadius = 140};

/// The crag's top is level, its face falls to the lowland in front, and its flanks and back are sheer.
float CragHeight(float x, float z) {
    const float fall = std::max({(z - 26) / 58, (std::abs(x) - 62) / 20, (-z - 96) / 22});
    return SmoothStep(CragLevel, 0, fall);
}

Landscape Lowland() {
    const Vector3 westFoot{-30, 1, 94};
    const Vector3 eastFoot{30, 1, 96};
    const Vector3 foot{0, 2, 88};
    const Vector3 eastTurn{38, 7.6f, 70};
    const Vector3 westTurn{-26, 15, 50};
    const Vector3 westLanding{-35, 15.8f, 40};
    const Vector3 forecourt{0, CragLevel - 0.4f, 31};
    return {.center = Crag,
            .baseHeight = CragHeight,
            .hills = {{{-72, 88}, 26, 27, 0.45f},
                      {{74, 90}, 26, 26, 0.45f},
                      {{0, 160}, 50, 14, 0.5f},
                      {{0, 230}, 90, -12, 0.5f},
                      {{-140, 30}, 60, 34, 0.25f},
                      {{145, 20}, 60, 30, 0.25f}},
            .mountains = {.start = 240, .height = 260, .snowLine = 150},
            .roads = {{{-104, 1, 104}, {-92, 0, 116}, {-70, 0, 120}, {-46, 0.5f, 110}, westFoot},
                      {{106, 1, 100}, {94, 0, 114}, {72, 0, 120}, {48, 0.5f, 112}, eastFoot},
                      {westFoot, {-14, 1.5f, 92}, foot},
                      {eastFoot, {14, 1.5f, 93}, foot},
                      // The switchbacks up the face.
                      {foot, {16, 4, 82}, {30, 6.8f, 75}, eastTurn},
                      {eastTurn, {34, 8.4f, 63}, {20, 10.5f, 59}, {-2, 12.5f, 55}, {-18, 14.4f, 52}, westTurn},
                      {westTurn, westLanding},
                      {westLanding, {-24, 17.6f, 35}, {-11, 20.4f, 32}, forecourt},
                      // The goat path round the west flank, which meets the switchbacks.
                      {westFoot, {-50, 3.5f, 80}, {-56, 8, 64}, {-48, 12, 52}, westLanding},
                      // The steep climb by the east flank.
                      {eastFoot, {54, 4, 84}, {58, 9.5f, 64}, {48, 15, 46}, {22, 20.6f, 33}, forecourt},
                      {forecourt, {0, CragLevel, 16}, {0, CragLevel, 0}, {0, CragLevel, -14}}},
            .lanes = {{{0, CragLevel, -14}, {0, CragLevel + 2, -30}, {0, CragLevel + 4, -44}}},
            .waterLevel = -4,
            .colors = {.grass = Color::Hex(0x7E7C4A),
                       .otherGrass = Color::Hex(0x6C5E44),
                       .road = Color::Hex(0xA08A72),
                       .rock = Basalt,
                       .shore = Color::Hex(0x8E8270),
                       .water = Color::Hex(0x3A4E78)},
            .seed = 23};
}

void BuildStronghold(WorldBuilder& map) {
    map.AddGate({0, 0});
    map.AddWall({{-58, -88}, {-58, -8}, {-36, 8}, {-Gatehouse::HalfSpan, 0}}, 12);
    map.AddWall({{Gatehouse::HalfSpan, 0}, {36, 8}, {58, -8}, {58, -88}}, 12);
    for (const Vector2& place : {Vector2{-36, 8}, {36, 8}, {-58, -8}, {58, -8}, {-58, -48}, {58, -48}}) {
        BuildTower(map.Plot(place, 0, 8), Bastion, 4.4f, 22);
    }
    const Site keep = map.Plot({0, -62}, 0, 26);
    BuildKeep(keep, Bastion, {32, 28, 26});
    map.AddFire(keep.WorldPoint({0, 36, 8}));
    for (const Vector2& place : {Vector2{-24, -22}, {24, -24}, {-40, -34}, {42, -36}}) {
        const Site site = map.Plot(place, place.x < 0 ? 75 : -75, 10);
        BuildHouse(site, Bastion, 2);
        map.AddFire(site.WorldPoint({0, 16, 0}));
    }
    // The last beacon, on the spire of rock behind the keep, seen from the whole lowland.
    RandomSource rock(5);
    const Site spire = map.Plot({34, -84}, 0, 12);
    BuildBeacon(spire.At(BuildCrag(spire, Basalt, 44, rock)), Bastion);

    map.AddPlatform({-14, CragLevel + 7.5f, 24}, 12, Support::Stone, 3.6f);
    map.AddPlatform({15, CragLevel + 11, 20}, -6, Support::Stone);
    map.AddPlatform({-44, CragLevel + 8, 20}, 40, Support::Stone);
    map.AddPlatform({44, CragLevel + 9, 24}, -40, Support::Stone);
    // On the brinks of the flanks, over the goat path and the east climb.
    map.AddPlatform({-66, 21, 48}, 50, Support::Timber);
    map.AddPlatform({64, 24, 44}, -55, Support::Timber);
    map.AddPlatform({8, 13, 106}, 190, Support::Stone);
    map.AddScoreboard({-24, CragLevel + 3, 15});
    map.MarkFlank(9); // The climb by the east flank.

    // Fires light the way up, and the gate.
    for (const Vector2& place :
         {Vector2{-7, 12}, {7, 12}, {8, 42}, {-46, 36}, {46, 78}, {-40, 68}, {66, 76}, {-8, 80}, {8, 68}}) {
        BuildBrazier(map.Plot(place, 0, 1.5f), Bastion);
    }
    for (const Vector2& place : {Vector2{-20, 12}, {20, 12}}) {
        BuildBeacon(map.Plot(place, 0, 2.5f), Bastion);
    }
    for (const Vector2& place : {Vector2{18, 44}, {28, 50}}) {
        BuildStakes(map.Plot(place, Degrees(std::atan2(place.x, place.y)), 3.5f));
    }
    BuildSupplies(map.Plot({-19, 7}, 0, 3));
    BuildSupplies(map.Plot({22, 9}, 40, 3));
}

/// Wyverns come over the ridges on either side and from the far end of the lowland, and swoop up the face and
/// through the gateway.
void BuildFlyerSkyways(WorldBuilder& map) {
    const Vector3 overTheFace{0, CragLevel + 16, 58};
    const std::vector<Vector3> descent{{0, CragLevel + 12, 30},
                                       {0, CragLevel + 7, 12},
                                       {0, CragLevel + 5, 2},
                                       {0, CragLevel + 5, -6},
                                       {0, CragLevel + 7, -22}};
    const auto route = [&](std::vector<Vector3> points) {
        points.push_back(overTheFace);
        points.insert(points.end(), descent.begin(), descent.end());
        map.AddAirRoute(std::move(points));
    };
    route({{-140, 58, 170}, {-86, 50, 128}, {-40, 44, 94}});
    route({{140, 60, 175}, {88, 50, 130}, {42, 44, 96}});
    route({{0, 66, 230}, {10, 54, 160}, {-6, 46, 110}});
}

/// Dragons come over the far ridges, burn the platforms of the crag's flanks as they pass them, swing in before the
/// gatehouse to burn the gate, and climb away over the keep. A dying one turns east into the dusk.
void BuildStrongholdSkyways(WorldBuilder& map) {
    const std::vector<Vector3> pastTheGate{{0, 40, 54}, {0, 38, 34}, {0, 55, 12}, {0, 98, -70}, {0, 102, -190}};
    const auto route = [&](std::vector<Vector3> points) {
        points.insert(points.end(), pastTheGate.begin(), pastTheGate.end());
        return RoadLayout{std::move(points)};
    };
    map.AddDragons({
        .routes = {route({{-170, 70, 200}, {-115, 60, 140}, {-72, 52, 88}, {-46, 47, 68}, {-18, 42, 62}}),
                   route({{175, 72, 205}, {118, 60, 140}, {74, 52, 88}, {48, 47, 68}, {18, 42, 62}})},
        .deathRoute = {{{95, 62, 45}, {170, 76, 70}, {240, 84, 90}}},
        .castleZone = {0, 39, 44},
        // The platforms on the flanks, then the one by the gate on that side.
        .fireZones = {{.center = {-58, 50, 76}, .blasts = {{0.3f, {2}}, {0.5f, {0}}}},
                      {.center = {60, 50, 76}, .blasts = {{0.3f, {3}}, {0.5f, {1}}}}},
        .roarZones = {{-115, 60, 140}, {118, 60, 140}},
    });
}

void BuildLowland(WorldBuilder& map) {
    RandomSource rock(9);
    for (const Vector2& place : {Vector2{-72, 88}, {74, 90}, {-96, 50}, {100, 46}, {-30, 140}, {40, 150}}) {
        BuildCrag(map.Plot(place, 0, 8), Basalt, rock.Range(24.0f, 34.0f), rock);
    }
    BuildHouse(map.Plot({-24, 132}, 160, 10), Bastion, 1);
    BuildHouse(map.Plot({22, 136}, 200, 10), Bastion, 1);
    BuildCampfire(map.Plot({0, 124}, 0, 3));
    BuildHaystack(map.Plot({40, 130}, 0, 4));
}

void PlantLowland(WorldBuilder& map) {
    map.StrewCrags(Crag, 110);
    map.Strew({.center = Crag,
               .radius = 130,
               .innerRadius = 60,
               .count = 260,
               .room = 3.5f,
               .scale = {0.8f, 1.5f},
               .lowest = -1,
               .highest = 12},
              [](const Site& site, RandomSource& random) {
                  BuildPine(site, DuskPine.Shaded(random.Range(0.85f, 1.1f)), random);
              });
    map.Strew({.center = Crag, .radius = 480, .innerRadius = 130, .count = 2600, .scale = {0.8f, 1.4f}, .clumps = 60},
              [](const Site& site, RandomSource& random) { BuildDistantTree(site, DuskPine, true, random); });
    map.Strew({.center = Crag, .radius = 120, .count = 320, .room = 2, .scale = {0.5f, 1.8f}},
              [](const Site& site, RandomSource& random) { BuildRocks(site, Basalt, random); });
    map.Strew({.center = Crag, .radius = 100, .count = 160, .room = 1.2f},
              [](const Site& site, RandomSource& random) { BuildBush(site, Color::Hex(0x6A5A3C), random); });
    map.StrewMeadow(Crag, 70, std::array{Color::Hex(0x9A6CB0), Color::Hex(0xC07A9A), Color::Hex(0xE0C070)});
    // Embers drift up from the fires on the walls.
    map.Everywhere().AddParticles(
        {0, 30, 20},
        {.rate = 6,
         .maxParticles = 120,
         .box = {100, 10, 50},
         .speed = 0,
         .minDrift = {-0.4f, 0.6f, -0.4f},
         .maxDrift = {0.6f, 1.6f, 0.4f},
         .lifetime = 9,
         .size = {0.12f, 0.22f},
         .color = Palette::Flame,
         .colorOverLife = {{0, Colors::White.WithAlpha(0)}, {0.1f, Colors::White}, {1, Colors::White.WithAlpha(0)}},
         .glow = 0.8f});
}

} // namespace

const World& TheLastStrongholdWorld() {
    static const World world = [] {
        WorldBuilder map(Lowland(), Bastion);
        BuildStronghold(map);
        BuildStrongholdSkyways(map);
        BuildFlyerSkyways(map);
        BuildLowland(map);
        PlantLowland(map);
        World built = map.Finish(Dusk);
        // Beside the platform to the right of the gate, throwing at the forecourt, where the switchbacks and the east
        // climb meet.
        built.layout.catapultBatteries = {
            {.platform = 1, .catapults = {{-6.5f, 0, 0.5f}, {6.5f, 0, 0.5f}}, .target = {0, CragLevel - 0.4f, 31}}};
        // The ballista on the east bastion looks down on the switchbacks; the cannon on the west bastion sweeps the
        // last stretch from the goat path's landing into the forecourt, which all but the east climb come by.
        built.layout.artillery = {.ballistaPlatform = 3,
                                  .cannonPlatform = 2,
                                  .cannonBearing = 30,
                                  .torchBearing = -75,
                                  .cannonTarget = {-11, 20.4f, 32}};
        return built;
    }();
    return world;
}

} // namespace Halvesk
