/*
 * Builds a walled market town by a river in the rain and keeps it as one World. Meadows describes
 * the hills, roads and river, and a WorldBuilder made from it then takes the gate, walls,
 * platforms and air routes, next the houses and market, and last the plants, which have to come
 * after the plots they should leave free. The gate stands at the origin, with the old town behind
 * it at negative z and the square, roads and fields in front at positive z. Roads are referred to
 * by their place in the list, so their order matters.
 */
#include "content/models/world/Fortifications.h"
#include "content/models/world/Houses.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/scenes/maps/Worlds.h"

namespace Halvesk {
namespace {

// The height of the square and of the road through the gate. Platforms, the scoreboard and the air
// routes give their heights as plain numbers, so a change here does not move them.
constexpr float TownLevel = 2;
// The centre of the landscape and of all the planting, 50 units in front of the gate. The radii in
// PlantMeadows count from here, not from the gate.
constexpr Vector2 Riverside{0, 50};
constexpr Color Cobbles = Color::Hex(0x8C877E);

constexpr BuildingStyle Burghers{.stone = Color::Hex(0x9C9486),
                                 .dressedStone = Color::Hex(0xC4BBA8),
                                 .plaster = Color::Hex(0xEDE4CE),
                                 .timber = Color::Hex(0x4A3226),
                                 .planks = Color::Hex(0x9A7452),
                                 .roof = Color::Hex(0xA24A32),
                                 .banner = Color::Hex(0x2F5E3A)};
/// The plaster of the houses varies from street to street.
constexpr std::array TownPlasters{Color::Hex(0xEDE4CE), Color::Hex(0xE8D49A), Color::Hex(0xD8E0D8),
                                  Color::Hex(0xE6C4B0), Color::Hex(0xF2EEE6)};
constexpr std::array TownRoofs{Color::Hex(0xA24A32), Color::Hex(0x8E3E2C), Color::Hex(0x5A5E66)};

// The shadows' circle reaches from z = -85 to z = 175 along the middle, so it takes in the tower
// behind the keep at z = -66.
constexpr AtmosphereSettings RainyNoon{.toSun = {0.35f, 0.62f, -0.5f},
                                       .sunColor = Color::Hex(0xDCE0E8),
                                       .sunIntensity = 0.62f,
                                       .skyLight = Color::Hex(0xA2ACBA),
                                       .groundLight = Color::Hex(0x767A6C),
                                       .zenithColor = Color::Hex(0x607088),
                                       .horizonColor = Color::Hex(0xB8C0C8),
                                       .cloudColor = Color::Hex(0xC4C8D0),
                                       .cloudCover = 0.92f,
                                       .fogStart = 45,
                                       .fogDensity = 0.002f,
                                       .shadowCenter = {0, 5, 45},
                                       .shadowRadius = 130};

Landscape Meadows() {
    // Roads that meet share these points, so their ends fall on exactly the same spot. Moving a
    // fork moves each road that starts or ends there.
    const Vector3 westFork{-31, 1, 84};
    const Vector3 eastFork{29, 1, 86};
    const Vector3 crossroads{1, 1, 78};
    const Vector3 square{0, TownLevel, 33};
    // Two roads come in from the far sides, part at the forks and join again at the square, from
    // which one road leads through the gate. MarkFlank in BuildTownWalls counts on their order.
    // The river's points lie at -3, which is 1.4 below the water level.
    return {.center = Riverside,
            .hills = {{{-68, 82}, 25, 17, 0.3f},
                      {{66, 87}, 25, 16, 0.3f},
                      {{0, 150}, 46, 18, 0.5f},
                      {{-120, -10}, 50, 12, 0.3f},
                      {{125, -5}, 50, 12, 0.3f},
                      {{0, -90}, 70, 10, 0.4f}},
            .mountains = {.start = 230, .height = 120},
            .roads = {{{-94, 1, 93}, {-82, 1, 105}, {-64, 1, 108}, {-52, 1, 103.5f}, {-42, 1, 98}, westFork},
                      {{92, 1, 97}, {80, 1, 110}, {62, 1, 113}, {42, 1, 103}, eastFork},
                      // Along the river's bank.
                      {westFork, {-34, 1, 70}, {-30, 1.4f, 56}, {-20, 1.8f, 42}, square},
                      {westFork, {-14, 1, 84}, crossroads},
                      {eastFork, {14, 1, 84}, crossroads},
                      {crossroads, {2, 1.3f, 64}, {0, 1.7f, 48}, square},
                      {eastFork, {32, 1.4f, 70}, {28, 1.8f, 54}, {18, 2, 41}, square},
                      {square, {0, TownLevel, 16}, {0, TownLevel, 0}, {0, TownLevel, -14}}},
            .lanes = {{{0, TownLevel, -14}, {0, TownLevel + 0.5f, -30}, {0, TownLevel + 1, -42}}},
            .rivers = {{{-64, -3, 240},
                        {-54, -3, 170},
                        {-52, -3, 120},
                        {-52, -3, 80},
                        {-56, -3, 50},
                        {-74, -3, 30},
                        {-130, -3, 22},
                        {-230, -3, 34}}},
            .riverHalfWidth = 6,
            .waterLevel = -1.6f,
            .waterSize = WaterSize::Small,
            .colors = {.grass = Color::Hex(0x6E9A52),
                       .otherGrass = Color::Hex(0x587E46),
                       .road = Cobbles,
                       .rock = Color::Hex(0x8A8274),
                       .shore = Color::Hex(0x8E8670),
                       .water = Color::Hex(0x4A6E78)},
            .seed = 29};
}

/// Flyers come in low under the clouds, along the river and over the fields.
void BuildTownSkyways(WorldBuilder& map) {
    const Vector3 overTheSquare{0, 20, 52};
    const std::vector<Vector3> descent{{0, 13, 30}, {0, 7, 12}, {0, 5.5f, 2}, {0, 5.5f, -6}, {0, 7, -22}};
    // Takes its points by value, adds the shared end to that copy and moves it into the map. Three
    // points of approach thus become a route of nine, which is lowest, at 5.5, on both sides of
    // the gate.
    const auto route = [&](std::vector<Vector3> points) {
        points.push_back(overTheSquare);
        points.insert(points.end(), descent.begin(), descent.end());
        map.AddAirRoute(std::move(points));
    };
    route({{-60, 34, 220}, {-54, 28, 150}, {-46, 24, 96}});
    route({{130, 38, 160}, {84, 32, 128}, {36, 26, 92}});
}

void BuildTownWalls(WorldBuilder& map) {
    map.AddGate({0, 0});
    // The walls end at Gatehouse::HalfSpan on either side, so they meet the gatehouse without a
    // gap. The towers below stand on the walls' corners and have to move with them.
    map.AddWall({{-66, -60}, {-66, -6}, {-40, 6}, {-Gatehouse::HalfSpan, 0}}, 9);
    map.AddWall({{Gatehouse::HalfSpan, 0}, {40, 6}, {66, -6}, {66, -60}}, 9);
    for (const Vector2& place : {Vector2{-40, 6}, {40, 6}, {-66, -6}, {66, -6}}) {
        BuildTower(map.Plot(place, 0, 7), Burghers, 3.8f, 17);
    }

    // The heights are world heights, not heights above the ground: 8 is 6 above TownLevel.
    map.AddPlatform({-13, 8, 23}, 14, Support::Stone, 3.6f);
    map.AddPlatform({15, 12, 20}, -5, Support::Stone);
    // By the river, and over the fields on the far side of the town.
    map.AddPlatform({-44, 12, 62}, 60, Support::Timber);
    map.AddPlatform({44, 12, 34}, -45, Support::Stone);
    map.AddPlatform({46, 15, 72}, -100, Support::Stone);
    map.AddPlatform({-14, 10, 66}, -20, Support::Timber);
    map.AddPlatform({15, 10, 100}, 195, Support::Stone);
    map.AddScoreboard({-25, 10.5f, 18});
    // No places are given, since the landscape already holds the roads and the river. The west
    // road meets the river at about x = -52, z = 103.5.
    map.AddBridges();
    // Counts the roads of Meadows from 0, so 2 is the first one that leaves the west fork. A road
    // put in before it would shift the number.
    map.MarkFlank(2); // Along the river.
    BuildTownSkyways(map);
}

/// Town houses in a row, each a little turned and of its own colour, with their gables to the street.
void BuildRow(WorldBuilder& map, const Vector2& from, const Vector2& to, float yaw, int houses, RandomSource& random) {
    for (int house = 0; house < houses; ++house) {
        // The houses spread evenly with one on each end: five from x = -54 to -20 stand 8.5 apart.
        // A single house takes the middle, which also avoids dividing by zero.
        const float share = houses > 1 ? static_cast<float>(house) / static_cast<float>(houses - 1) : 0.5f;
        BuildingStyle style = Burghers;
        // Plaster and roof are drawn separately, which gives 15 pairings.
        style.plaster = random.Pick(TownPlasters);
        style.roof = random.Pick(TownRoofs);
        BuildTownHouse(map.Plot(from + (to - from) * share, yaw + random.Range(-4.0f, 4.0f), 5.5f), style,
                       random.Range(1, 3));
    }
}

void BuildMarketTown(WorldBuilder& map) {
    // One source serves all the rows in turn, so adding a row or a house changes the look of the
    // rows that follow.
    RandomSource random(31);
    // Behind the walls, the old town round its market hall and its guild hall.
    BuildRow(map, {-54, -14}, {-20, -14}, 180, 5, random);
    BuildRow(map, {20, -14}, {54, -14}, 180, 5, random);
    // The rows at z = -50 are turned 0 and those at z = -14 are turned 180, so they face each
    // other across the old town.
    BuildRow(map, {-52, -50}, {-20, -50}, 0, 5, random);
    BuildRow(map, {20, -50}, {52, -50}, 0, 5, random);
    // With one house, only the midpoint of the two ends counts: it stands at (37, -32).
    BuildRow(map, {24, -32}, {50, -32}, -90, 1, random);
    BuildMarketHall(map.Plot({-30, -32}, 90, 11), Burghers);
    BuildTower(map.Plot({0, -66}, 0, 10), Burghers, 5, 38);
    BuildKeep(map.Plot({0, -50}, 0, 12), Burghers, {20, 14, 14});
    // The first four places are the middle houses of the long rows, and the last is the market
    // hall. If a row moves, its fire has to be moved here too.
    for (const Vector2& place : {Vector2{-37, -14}, {37, -14}, {-36, -50}, {36, -50}, {-30, -32}}) {
        map.AddFire(map.Ground(place) + Vector3{0, 17, 0});
    }
    map.AddFire(map.Ground({0, -50}) + Vector3{0, 22, 0});

    // Outside them, the market square before the gate.
    const std::array awnings{Palette::Red, Palette::Amber, Palette::Teal};
    // Each stall takes the next awning without a check, so there must be at least as many awnings
    // as places. The sign of x turns the stalls on either side toward the middle.
    for (std::size_t stall = 0; const Vector2& place : {Vector2{-12, 48}, {12, 50}, {-28, 26}}) {
        BuildMarketStall(map.Plot(place, place.x < 0 ? 60 : -60, 4.5f), awnings[stall++]);
    }
    BuildWell(map.Plot({-30, 12}, 0, 3), Burghers);
    BuildSupplies(map.Plot({-20, 8}, 0, 3));
    BuildSupplies(map.Plot({20, 10}, 30, 3));
    for (const Vector2& place : {Vector2{-6.5f, 12}, {7, 24}, {-30, 44}, {-40, 84}, {30, 98}}) {
        BuildLampPost(map.Plot(place, 0, 1), Burghers);
    }

    // The suburb along the roads.
    BuildRow(map, {-12, 100}, {-4, 112}, 200, 2, random);
    BuildRow(map, {28, 112}, {36, 120}, 170, 2, random);
    BuildRow(map, {54, 58}, {58, 46}, -100, 2, random);
    BuildHouse(map.Plot({-70, 122}, 150, 10), Burghers, 2);
    BuildHouse(map.Plot({76, 126}, 200, 10), Burghers, 1);
    map.AddFence({{-4, 70}, {-8, 58}, {-12, 52}});
    map.AddFence({{10, 70}, {20, 74}, {30, 76}});
}

void PlantMeadows(WorldBuilder& map) {
    map.StrewCrags(Riverside, 100);
    // The trees leave 62 units round Riverside open, the same radius that the meadow's flowers
    // fill below.
    map.Strew({.center = Riverside, .radius = 130, .innerRadius = 62, .count = 260, .room = 4, .scale = {0.8f, 1.4f}},
              [](const Site& site, RandomSource& random) {
                  // About two in five become willows, which borrow the birch's builder and differ
                  // by their leaf colour.
                  const bool isWillow = random.Chance(0.4f);
                  (isWillow ? BuildBirch : BuildBroadleaf)(site, isWillow ? Color::Hex(0x8AA858) : Palette::Leaf,
                                                           random);
              });
    // The distant trees take over at 130 units, where the nearer ones end.
    map.Strew({.center = Riverside, .radius = 420, .innerRadius = 130, .count = 1100, .scale = {0.9f, 1.5f}},
              [](const Site& site, RandomSource& random) { BuildDistantTree(site, Palette::Leaf, false, random); });
    map.Strew({.center = Riverside, .radius = 95, .count = 200, .room = 1.2f},
              [](const Site& site, RandomSource& random) { BuildBush(site, Palette::Leaf, random); });
    // The limit is 0.8 above the water level of -1.6, which keeps the reeds to the river's edges,
    // as the roads lie at 1 or higher. The random source goes unused, but Strew hands one to each
    // builder.
    map.Strew({.center = Riverside, .radius = 90, .count = 1400, .highest = -0.8f},
              [](const Site& site, RandomSource&) { BuildReeds(site); });
    map.Strew({.center = Riverside, .radius = 90, .innerRadius = 30, .count = 80, .room = 1.8f, .scale = {0.5f, 1.1f}},
              [](const Site& site, RandomSource& random) { BuildRocks(site, Palette::Stone, random); });
    map.StrewMeadow(Riverside, 62, std::array{Palette::Snow, Color::Hex(0xE8D048), Color::Hex(0xB0A0E8)});
}

} // namespace

const World& TownWorld() {
    // Built on the first call and kept from then on; callers share this one object and cannot
    // change it.
    static const World world = [] {
        WorldBuilder map(Meadows(), Burghers);
        BuildTownWalls(map);
        BuildMarketTown(map);
        PlantMeadows(map);
        return map.Finish(RainyNoon);
    }();
    return world;
}

} // namespace Halvesk
