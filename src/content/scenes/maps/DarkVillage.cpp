#include "content/models/world/Fortifications.h"
#include "content/models/world/Houses.h"
#include "content/models/world/Nightfall.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/models/world/Ruins.h"
#include "content/scenes/maps/Worlds.h"

namespace Halvesk {
namespace {

constexpr float NightVillageLevel = 4;
constexpr Vector2 NightHamlet{10, 55};
/// The black marsh east of the street, between the causeway and the walls.
constexpr Vector2 NightPond{66, 36};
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

/// Two roads come down into the hollow, the old way from the barrows in the north-west and the causeway along the
/// marsh from the east, and meet on the village green. From there the street runs between the houses to the gate,
/// and a lane round the churchyard to the west, which forks again at the churchyard's corner: the one way comes in
/// beside the street, the other creeps under the walls to the threshold.
Landscape NightHollow() {
    const Vector3 green{4, 2.2f, 96};
    const Vector3 churchyardCorner{-44, 2.8f, 56};
    const Vector3 gateFoot{0, NightVillageLevel, 30};
    const Vector3 threshold{0, NightVillageLevel, 16};
    return {.center = NightHamlet,
            .baseHeight = NightHamletHeight,
            .roughness = 0.5f,
            .hills = {{NightPond, 22, -6, 0.4f},
                      {{-34, 100}, 11, 5, 0.5f},  // The chapel's knoll in the churchyard.
                      {{-62, 128}, 30, 22, 0.4f}, // The barrow hill.
                      {{-140, 170}, 36, 26, 0.35f},
                      {{-100, 110}, 22, 20, 0.35f},
                      {{-30, 196}, 40, 26, 0.4f},
                      {{44, 168}, 36, 24, 0.4f},
                      {{98, 134}, 30, 24, 0.4f},
                      {{116, 24}, 24, 26, 0.35f},
                      {{128, 2}, 14, 16, 0.3f},
                      {{176, 84}, 28, 22, 0.35f},
                      {{-110, 10}, 60, 30, 0.25f},
                      {{-30, -90}, 60, 16, 0.3f}},
            .mountains = {.start = 230, .height = 150},
            .roads = {{{-118, 2, 128},
                       {-100, 2, 150},
                       {-72, 2, 164},
                       {-42, 2.2f, 152},
                       {-20, 2.2f, 130},
                       {-6, 2.2f, 110},
                       green},
                      {{142, 2, 8},
                       {152, 2, 30},
                       {144, 2, 56},
                       {124, 2, 72},
                       {96, 2.2f, 86},
                       {62, 2.2f, 96},
                       {30, 2.2f, 100},
                       green},
                      {green, {10, 2.4f, 80}, {10, 2.8f, 64}, {6, 3.3f, 50}, {2, 3.8f, 39}, gateFoot},
                      {green, {-16, 2.4f, 90}, {-34, 2.6f, 76}, churchyardCorner},
                      {churchyardCorner, {-30, 3.2f, 46}, {-14, 3.8f, 36}, gateFoot},
                      {churchyardCorner,
                       {-60, 3, 42},
                       {-52, 3.6f, 24},
                       {-38, NightVillageLevel, 13},
                       {-20, NightVillageLevel, 10},
                       threshold},
                      {gateFoot, threshold},
                      {threshold, {0, NightVillageLevel, 0}, {0, NightVillageLevel, -14}}},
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

/// Bats come in low over the marsh, the churchyard and the barrows, and swoop through the gateway.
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
    route({{220, 40, 20}, {150, 32, 36}, {90, 26, 40}, {44, 22, 50}, {14, 20, 54}});
    route({{-90, 48, 220}, {-50, 38, 150}, {-28, 28, 104}, {-12, 21, 62}});
    route({{-210, 44, 80}, {-130, 34, 70}, {-70, 26, 64}, {-20, 21, 54}});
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
        .routes = {route({{-180, 60, 150}, {-120, 48, 96}, {-80, 36, 50}, {-46, 30, 46}, {-16, 26, 54}}),
                   route({{190, 60, 160}, {124, 48, 112}, {72, 36, 72}, {40, 30, 60}, {16, 26, 56}})},
        .deathRoute = {{{-95, 55, 45}, {-170, 68, 70}, {-235, 76, 90}}},
        // High enough that the bats' way down to the gate passes below it.
        .castleZone = {0, 25, 40},
        // The lookout of that side, then the one by the gate.
        .fireZones = {{.center = {-80, 36, 50}, .blasts = {{0.3f, {2}}, {0.5f, {0}}}},
                      {.center = {72, 36, 72}, .blasts = {{0.3f, {3}}, {0.5f, {1}}}}},
        .roarZones = {{-120, 48, 96}, {124, 48, 112}},
    });
}

void BuildNightVillageWalls(WorldBuilder& map) {
    map.AddGate({0, 0});
    map.AddWall({{-60, -50}, {-52, -18}, {-30, 4}, {-Gatehouse::HalfSpan, 0}}, 8);
    map.AddWall({{Gatehouse::HalfSpan, 0}, {30, 4}, {52, -18}, {60, -50}}, 8);
    for (const Vector2& place : {Vector2{-30, 4}, {30, 4}, {-52, -18}, {52, -18}}) {
        BuildTower(map.Plot(place, 0, 7), NightGloom, 3.4f, 14);
    }
    // The church, whose tower stands over the village.
    const Site church = map.Plot({8, -32}, 0, 16);
    BuildHouse(church.At({0, 0, 4}), NightGloom, 3);
    BuildTower(church.At({0, 0, -10}), NightGloom, 4.2f, 38);
    map.AddFire(church.WorldPoint({0, 22, 4}));
    for (const auto& [place, yaw] : {std::pair{Vector2{-26, -14}, 90.0f},
                                     {Vector2{-34, -40}, 70.0f},
                                     {Vector2{32, -14}, -90.0f},
                                     {Vector2{36, -42}, -60.0f},
                                     {Vector2{-10, -14}, 0.0f}}) {
        const Site site = map.Plot(place, yaw, 8);
        BuildHouse(site, NightCottages, 2);
        map.AddFire(site.WorldPoint({0, 15, 0}));
    }
}

void BuildNightLookouts(WorldBuilder& map) {
    map.AddPlatform({-14, NightVillageLevel + 9, 21}, 14, Support::Stone, 3.6f);
    map.AddPlatform({17, NightVillageLevel + 12, 22}, -14, Support::Stone);
    map.AddPlatform({-66, 16, 28}, 60, Support::Timber); // Over the way under the walls.
    map.AddPlatform({44, 19, 54}, -60, Support::Timber); // On the marsh's shore.
    map.AddPlatform({-34, 18, 100}, 150, Support::Ruin); // The chapel's tower, in the churchyard.
    map.AddPlatform({56, 14, 112}, -140, Support::Timber);
    map.AddPlatform({24, 16, 142}, -170, Support::Stone);
    map.AddScoreboard({-26, NightVillageLevel + 11, 18});
    map.MarkFlank(5); // Under the walls.
    BuildNightBatSkyways(map);
    BuildNightUndeadSkyways(map);
}

void BuildNightHamlet(WorldBuilder& map) {
    RandomSource random(31);
    const auto offRoad = [&](const Vector2& place, float room) {
        return map.Land().At(place).roadDistance >= Landscape::RoadHalfWidth + room;
    };
    // The houses along the street and about the green face the road, their backs to the fields.
    for (const auto& [place, yaw] : {std::pair{Vector2{30, 90}, -110.0f},
                                     {Vector2{-10, 66}, 90.0f},
                                     {Vector2{50, 140}, 200.0f},
                                     {Vector2{-80, 84}, 70.0f},
                                     {Vector2{84, 114}, 190.0f},
                                     {Vector2{-64, 70}, 80.0f}}) {
        if (offRoad(place, 5)) {
            BuildHouse(map.Plot(place, yaw, 8), NightCottages, 1);
        }
    }
    // The ruined chapel on its knoll, its tower the lookout, amid the graves.
    const Site chapel = map.Plot({-44, 104}, 60, 9);
    BuildRuinedWall(chapel.At({0, 0, 4}), NightGloom, 12, 7, random);
    BuildRuinedWall(chapel.At({-5, 0, -2}, 90), NightGloom, 9, 5, random);
    for (float row = 0; row < 3; ++row) {
        for (float grave = 0; grave < 6; ++grave) {
            const Vector2 place{-28 + grave * 3 - row * 2, 84 + row * 3.4f};
            if (offRoad(place, 1) && Length(place - Vector2{-34, 100}) > 4) {
                BuildGravestone(map.Everywhere().At(map.Ground(place)), NightGravestone, random);
            }
        }
    }
    map.AddFence({{-22, 80}, {-10, 82}, {-8, 96}});
    // The lanterns along the ways.
    for (const Vector2& place : {Vector2{-6.5f, 12},
                                 {6.5f, 12},
                                 {-4, 44},
                                 {16, 58},
                                 {16, 90},
                                 {-6, 96},
                                 {-38, 62},
                                 {-26, 84},
                                 {-48, 32},
                                 {40, 92},
                                 {-14, 122}}) {
        if (offRoad(place, 0.5f)) {
            BuildLantern(map.Plot(place, Degrees(std::atan2(-place.x, -place.y)), 1), NightLanternLight);
        }
    }
    // The mist lies in the hollows along the roads, and on the marsh.
    for (const Vector2& place :
         {Vector2{-30, 140}, {-8, 96}, {-50, 48}, {14, 70}, {60, 40}, {84, 60}, {110, 80}, {-20, 40}}) {
        BuildFogBank(map.Everywhere().At(map.Ground(place)), NightMist, 16);
    }
    BuildCart(map.Plot({-54, 84}, 30, 4));
    BuildSupplies(map.Plot({20, -24}, 20, 3));
}

void PlantNightHollow(WorldBuilder& map) {
    map.StrewCrags(NightHamlet, 110);
    RandomSource random(37);
    // A few in the village itself, clear of the lookouts' views of the roads.
    for (const Vector2& place : {Vector2{-50, 90}, {-22, 102}, {50, 80}, {-70, 40}, {46, 110}}) {
        BuildDeadTree(map.Plot(place, 0, 3), NightDeadWood, random);
    }
    // The drowned trees of the marsh.
    for (const Vector2& place : {Vector2{56, 30}, {74, 46}, {66, 22}, {82, 34}}) {
        BuildDeadTree(map.Plot(place, 0, 2), NightDeadWood.Shaded(0.8f), random);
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
        World built = map.Finish(PurpleNight);
        // Beside the platform to the right of the gate, throwing into the street where it comes up to the gate.
        built.layout.catapultBatteries = {
            {.platform = 1, .catapults = {{-6.5f, 0, 0.5f}, {6.5f, 0, 0.5f}}, .target = {6, 3.3f, 50}}};
        // The ballista on the lookout over the way under the walls covers it and the lane down from the churchyard;
        // the cannon on the marsh's shore sweeps the street below the houses.
        built.layout.artillery = {.ballistaPlatform = 2,
                                  .cannonPlatform = 3,
                                  .cannonBearing = -14,
                                  .torchBearing = 70,
                                  .cannonTarget = {10, 2.8f, 64}};
        return built;
    }();
    return world;
}

} // namespace Halvesk
