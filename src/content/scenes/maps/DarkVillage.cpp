#include "content/models/world/Fortifications.h"
#include "content/models/world/Houses.h"
#include "content/models/world/Nightfall.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/scenes/maps/Worlds.h"

namespace Halvesk {
namespace {

constexpr float NightVillageLevel = 4;
constexpr Vector2 NightHamlet{10, 55};
/// A black pond with the old chapel's knoll in it.
constexpr Vector2 NightPond{68, 42};
constexpr Color NightGravestone = Color::Hex(0x6A6670);
constexpr Color NightDeadWood = Color::Hex(0x3A3234);
constexpr Color NightLanternLight = Color::Hex(0xFFB85C);
constexpr Color NightMist = Color::Hex(0x9A86C0);

constexpr BuildingStyle NightGloom{.stone = Color::Hex(0x6C6874),
                                   .dressedStone = Color::Hex(0x8A8494),
                                   .plaster = Color::Hex(0xA89CA0),
                                   .timber = Color::Hex(0x2E2224),
                                   .planks = Color::Hex(0x5E4A44),
                                   .roof = Color::Hex(0x3A2E48),
                                   .banner = Color::Hex(0x5A2A6E),
                                   .ornament = Color::Hex(0xB89A5C)};
constexpr BuildingStyle NightCottages{
    .plaster = Color::Hex(0x9A8E88), .timber = Color::Hex(0x2A2022), .roof = Color::Hex(0x4A3A3C)};

constexpr AtmosphereSettings PurpleNight{.toSun = {0.35f, 0.5f, 0.79f},
                                         .sunColor = Color::Hex(0xB4A8FF),
                                         .sunIntensity = 0.62f,
                                         .skyLight = Color::Hex(0x5A4A86),
                                         .groundLight = Color::Hex(0x2E2636),
                                         .zenithColor = Color::Hex(0x140A2A),
                                         .horizonColor = Color::Hex(0x5A3C78),
                                         .cloudColor = Color::Hex(0x4A3A66),
                                         .cloudCover = 0.55f,
                                         .exposure = 0.85f,
                                         .fogStart = 30,
                                         .fogDensity = 0.0032f,
                                         .shadowCenter = {0, 4, 45},
                                         .shadowRadius = 120};

float NightHamletHeight(float x, float z) {
    const float fromWalls = std::hypot(std::max(std::abs(x) - 30, 0.0f), std::max(z - 4, 0.0f));
    return SmoothStep(NightVillageLevel, 2.2f, fromWalls / 40);
}

Landscape NightHollow() {
    const Vector3 westFork{-30, 2.2f, 72};
    const Vector3 northFork{8, 2.2f, 100};
    const Vector3 gateFoot{0, NightVillageLevel, 30};
    return {.center = NightHamlet,
            .baseHeight = NightHamletHeight,
            .roughness = 0.5f,
            .hills = {{NightPond, 24, -6, 0.4f},
                      {{62, 44}, 9, 8, 0.35f}, // The chapel's knoll.
                      {{-72, 84}, 26, 20, 0.4f},
                      {{-52, 116}, 16, 16, 0.3f},
                      {{-20, 150}, 36, 24, 0.45f},
                      {{40, 160}, 30, 24, 0.4f},
                      {{62, 152}, 30, 22, 0.4f},
                      {{106, 124}, 28, 26, 0.4f},
                      {{98, 140}, 16, 18, 0.3f},
                      {{150, 160}, 36, 24, 0.4f},
                      {{110, 40}, 40, 22, 0.3f},
                      {{-110, 20}, 60, 30, 0.25f},
                      {{-30, -90}, 60, 16, 0.3f}},
            .mountains = {.start = 230, .height = 150},
            .roads = {{{-96, 2, 98}, {-80, 2, 106}, {-58, 2, 102}, {-42, 2.2f, 88}, westFork},
                      {{124, 2, 167}, {100, 2, 166}, {76, 2, 150}, {58, 2.2f, 126}, {32, 2.2f, 108}, northFork},
                      {northFork, {-6, 2.2f, 92}, {-20, 2.2f, 82}, westFork},
                      {northFork, {14, 2.2f, 82}, {16, 2.4f, 64}, {12, 3, 48}, {5, 3.6f, 38}, gateFoot},
                      {westFork, {-24, 2.4f, 58}, {-14, 3, 46}, {-6, 3.6f, 37}, gateFoot},
                      {westFork, {-46, 2.4f, 58}, {-44, 3.2f, 42}, {-24, NightVillageLevel, 34}, gateFoot},
                      {gateFoot, {0, NightVillageLevel, 16}, {0, NightVillageLevel, 0}, {0, NightVillageLevel, -14}}},
            .lanes = {{{0, NightVillageLevel, -14}, {2, NightVillageLevel, -30}, {0, NightVillageLevel + 2, -44}}},
            .waterLevel = 0,
            .waterSize = WaterSize::Small,
            .colors = {.grass = Color::Hex(0x3E4A3A),
                       .otherGrass = Color::Hex(0x4C4A3A),
                       .road = Color::Hex(0x857868),
                       .rock = Color::Hex(0x5E5A66),
                       .shore = Color::Hex(0x4A4440),
                       .water = Color::Hex(0x1C2234)},
            .seed = 23};
}

/// Bats come in low over the pond and the fields and swoop through the gateway.
void BuildNightBatSkyways(WorldBuilder& map) {
    const std::vector<Vector3> descent{{0, NightVillageLevel + 13, 34},
                                       {0, NightVillageLevel + 7, 12},
                                       {0, NightVillageLevel + 5, 2},
                                       {0, NightVillageLevel + 5, -6},
                                       {0, NightVillageLevel + 7, -22}};
    const auto route = [&](std::vector<Vector3> points) {
        points.insert(points.end(), descent.begin(), descent.end());
        map.AddAirRoute(std::move(points));
    };
    route({{210, 40, 70}, {140, 32, 86}, {80, 26, 90}, {36, 22, 76}, {12, 20, 58}});
    route({{-40, 48, 230}, {-20, 38, 160}, {-8, 28, 96}, {-4, 21, 60}});
    route({{-200, 44, 130}, {-120, 34, 110}, {-56, 26, 84}, {-14, 21, 58}});
}

/// The undead dragons come over the hills on either side, burn the lookouts of their side as they pass, swing in
/// before the gate to burn it, and climb away over the church. A dying one turns west for the far hills.
void BuildNightUndeadSkyways(WorldBuilder& map) {
    const std::vector<Vector3> pastTheGate{{0, 25, 52}, {0, 24, 34}, {0, 40, 10}, {0, 80, -70}, {0, 90, -190}};
    const auto route = [&](std::vector<Vector3> points) {
        points.insert(points.end(), pastTheGate.begin(), pastTheGate.end());
        return RoadLayout{std::move(points)};
    };
    map.AddDragons({
        .routes = {route({{-170, 60, 180}, {-115, 48, 120}, {-70, 36, 70}, {-40, 30, 56}, {-16, 26, 56}}),
                   route({{180, 60, 170}, {120, 48, 110}, {76, 36, 62}, {44, 30, 54}, {16, 26, 56}})},
        .deathRoute = {{{-95, 55, 45}, {-170, 68, 70}, {-235, 76, 90}}},
        // High enough that the bats' way down to the gate passes below it.
        .castleZone = {0, 25, 40},
        // The lookout of that side, then the one by the gate.
        .fireZones = {{.center = {-58, 33, 64}, .blasts = {{0.3f, {2}}, {0.5f, {0}}}},
                      {.center = {70, 33, 58}, .blasts = {{0.3f, {3}}, {0.5f, {1}}}}},
        .roarZones = {{-115, 48, 120}, {120, 48, 110}},
    });
}

void BuildNightVillageWalls(WorldBuilder& map) {
    map.AddGate({0, 0});
    map.AddWall({{-48, -56}, {-48, -16}, {-32, 3}, {-Gatehouse::HalfSpan, 0}}, 9);
    map.AddWall({{Gatehouse::HalfSpan, 0}, {32, 3}, {48, -16}, {48, -56}, {-48, -56}}, 9);
    for (const Vector2& place : {Vector2{-32, 3}, {32, 3}, {-48, -16}, {48, -16}}) {
        BuildTower(map.Plot(place, 0, 7), NightGloom, 3.6f, 16);
    }
    // The church, whose tower stands over the village.
    const Site church = map.Plot({8, -32}, 0, 16);
    BuildHouse(church.At({0, 0, 4}), NightGloom, 3);
    BuildTower(church.At({0, 0, -10}), NightGloom, 4.2f, 38);
    map.AddFire(church.WorldPoint({0, 22, 4}));
    for (const auto& [place, yaw] : {std::pair{Vector2{-26, -14}, 90.0f},
                                     {Vector2{-28, -40}, 80.0f},
                                     {Vector2{30, -12}, -90.0f},
                                     {Vector2{-10, -14}, 0.0f}}) {
        const Site site = map.Plot(place, yaw, 8);
        BuildHouse(site, NightCottages, 2);
        map.AddFire(site.WorldPoint({0, 15, 0}));
    }
}

void BuildNightLookouts(WorldBuilder& map) {
    map.AddPlatform({-15, NightVillageLevel + 8, 22}, 12, Support::Stone, 3.6f);
    map.AddPlatform({16, NightVillageLevel + 11, 21}, -10, Support::Stone);
    map.AddPlatform({-52, NightVillageLevel + 16, 22}, 40, Support::Timber);
    map.AddPlatform({62, 16, 44}, -60, Support::Stone); // On the chapel's knoll.
    map.AddPlatform({28, 12, 80}, -160, Support::Timber);
    map.AddPlatform({-30, 13, 94}, 140, Support::Timber);
    map.AddPlatform({-6, 14, 120}, 180, Support::Stone);
    map.AddScoreboard({-26, NightVillageLevel + 10, 16});
    map.MarkFlank(5); // The west way round, under the walls.
    BuildNightBatSkyways(map);
    BuildNightUndeadSkyways(map);
}

void BuildNightHamlet(WorldBuilder& map) {
    RandomSource random(31);
    const auto offRoad = [&](const Vector2& place, float room) {
        return map.Land().At(place).roadDistance >= Landscape::RoadHalfWidth + room;
    };
    for (const auto& [place, yaw] : {std::pair{Vector2{-52, 118}, 150.0f},
                                     {Vector2{-64, 66}, 80.0f},
                                     {Vector2{-26, 130}, 200.0f},
                                     {Vector2{40, 130}, 190.0f},
                                     {Vector2{52, 104}, 230.0f},
                                     {Vector2{-36, 30}, 70.0f}}) {
        if (offRoad(place, 5)) {
            BuildHouse(map.Plot(place, yaw, 8), NightCottages, 1);
        }
    }
    // The graveyard between the roads, about the chapel's old cross.
    const Vector2 graveyard{-2, 68};
    map.Plot(graveyard, 0, 9);
    for (int row = 0; row < 3; ++row) {
        for (int grave = 0; grave < 4; ++grave) {
            const Vector2 place =
                graveyard + Vector2{static_cast<float>(grave) * 2.6f - 4, static_cast<float>(row) * 3.2f - 3};
            if (offRoad(place, 1)) {
                BuildGravestone(map.Everywhere().At(map.Ground(place)), NightGravestone, random);
            }
        }
    }
    map.AddFence({{-9, 60}, {-9, 76}, {5, 76}});
    for (const Vector2& place : {Vector2{-6.5f, 12},
                                 {6.5f, 12},
                                 {-10, 40},
                                 {12, 34},
                                 {-20, 62},
                                 {20, 70},
                                 {-44, 70},
                                 {-12, 96},
                                 {22, 104},
                                 {-48, 98}}) {
        if (offRoad(place, 0.5f)) {
            BuildLantern(map.Plot(place, Degrees(std::atan2(-place.x, -place.y)), 1), NightLanternLight);
        }
    }
    // The mist lies in the hollows along the roads, and on the pond.
    for (const Vector2& place : {Vector2{-30, 76}, {8, 96}, {14, 60}, {-40, 48}, {-8, 42}, {60, 120}, {68, 42}}) {
        BuildFogBank(map.Everywhere().At(map.Ground(place)), NightMist, 16);
    }
    BuildCart(map.Plot({-54, 84}, 30, 4));
    BuildSupplies(map.Plot({20, -24}, 20, 3));
}

void PlantNightHollow(WorldBuilder& map) {
    map.StrewCrags(NightHamlet, 110);
    RandomSource random(37);
    // A few in the village itself, clear of the lookouts' views of the roads.
    for (const Vector2& place : {Vector2{-38, 62}, {-16, 104}, {34, 118}, {-62, 44}, {46, 96}, {-20, 20}}) {
        BuildDeadTree(map.Plot(place, 0, 3), NightDeadWood, random);
    }
    map.Strew({.center = NightHamlet, .radius = 130, .innerRadius = 50, .count = 160, .room = 4, .lowest = 1},
              [](const Site& site, RandomSource& random) { BuildDeadTree(site, NightDeadWood, random); });
    map.Strew({.center = NightHamlet,
               .radius = 140,
               .innerRadius = 60,
               .count = 200,
               .room = 4,
               .scale = {0.8f, 1.3f},
               .lowest = 1.2f},
              [](const Site& site, RandomSource& random) { BuildPine(site, Color::Hex(0x25332E), random); });
    map.Strew(
        {.center = NightHamlet,
         .radius = 440,
         .innerRadius = 140,
         .count = 2600,
         .scale = {0.8f, 1.4f},
         .lowest = 1.5f,
         .highest = 100,
         .clumps = 60},
        [](const Site& site, RandomSource& random) { BuildDistantTree(site, Color::Hex(0x222C2A), true, random); });
    map.Strew({.center = NightHamlet, .radius = 110, .count = 200, .room = 2, .scale = {0.5f, 1.6f}, .lowest = 0.5f},
              [](const Site& site, RandomSource& random) { BuildRocks(site, Color::Hex(0x5A5662), random); });
    map.Strew({.center = NightHamlet, .radius = 90, .count = 90, .room = 1, .lowest = 1},
              [](const Site& site, RandomSource&) { BuildToadstools(site); });
    map.StrewMeadow(NightHamlet, 60, std::array{Color::Hex(0x8A7AB0), Color::Hex(0x6A5A8A), Color::Hex(0xB0A0C8)});
}

} // namespace

const World& DarkVillageWorld() {
    static const World world = [] {
        WorldBuilder map(NightHollow(), NightGloom);
        BuildNightVillageWalls(map);
        BuildNightLookouts(map);
        BuildNightHamlet(map);
        PlantNightHollow(map);
        return map.Finish(PurpleNight);
    }();
    return world;
}

} // namespace Halvesk
