#include "content/scenes/maps/Bay.h"

#include "content/models/world/Fortifications.h"
#include "content/models/world/Harbour.h"
#include "content/models/world/Houses.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/scenes/enemies/EnemyPieces.h"
#include "content/scenes/environment/EnvironmentPieces.h"
#include "content/scenes/maps/Worlds.h"
#include "content/scenes/world/Water.h"
#include "environment/water/WaterInfo.h"
#include "platform/scene/Scene.h"

namespace Halvesk {
namespace {

constexpr float TownLevel = 14;
constexpr float QuayLevel = 1.6f;
constexpr Vector2 Harbourside{0, 55};
/// A fishers' pool in the harbour front, cut off from the sea.
constexpr Vector2 Pool{-30, 62};
constexpr float PoolLevel = 0.8f;
constexpr Color Sandstone = Color::Hex(0xC9B48E);

constexpr BuildingStyle Harbour{.stone = Color::Hex(0xC2B49A),
                                .dressedStone = Color::Hex(0xE4D8BE),
                                .plaster = Color::Hex(0xF2EADA),
                                .timber = Color::Hex(0x5A4030),
                                .planks = Color::Hex(0xB08A5E),
                                .roof = Color::Hex(0xC4623E),
                                .banner = Color::Hex(0x1E4E8C)};
constexpr BuildingStyle Fishers{.plaster = Color::Hex(0xE4ECF0), .roof = Color::Hex(0x3E6C8E)};

constexpr AtmosphereSettings SeaMorning{.toSun = {0.55f, 0.55f, 0.63f},
                                        .sunColor = Color::Hex(0xFFF2DC),
                                        .sunIntensity = 1.1f,
                                        .skyLight = Color::Hex(0x9CB8D8),
                                        .groundLight = Color::Hex(0xA09A86),
                                        .zenithColor = Color::Hex(0x2C74C8),
                                        .horizonColor = Color::Hex(0xCAE2F2),
                                        .cloudCover = 0.35f,
                                        .fogStart = 90,
                                        .fogDensity = 0.0009f,
                                        .shadowCenter = {0, 6, 50},
                                        .shadowRadius = 140};

/// Where the land meets the sea: the bay curves out to the headlands on either side.
float ShoreZ(float x) {
    return 82 + 0.0018f * x * x;
}

float CoastHeight(float x, float z) {
    const float land = SmoothStep(TownLevel, QuayLevel + 0.5f, (z - 16) / 42);
    // Out past the moles the sea bed falls away for good, under the peaks that ring the land.
    const float openSea = std::max(z - 150, 0.0f) * 0.6f;
    return land + SmoothStep(0, -15, (z - ShoreZ(x) + 5) / 15) - openSea;
}

/// The roads that set out along the quays from where the coast roads reach them.
constexpr std::size_t WestQuayRoad = 2;
constexpr std::size_t EastQuayRoad = 3;

/// The quays run along the shore, with the wall that faces the sea this far out.
constexpr float QuayWidth = 6;

/// The turn of a quay wall or a jetty that stands square to the shore at that point.
float QuayYaw(float x) {
    return -Degrees(std::atan(0.0036f * x));
}

Course QuaysideLine(float fromX, float toX) {
    std::vector<Vector3> line;
    for (float x = fromX; fromX < toX ? x <= toX : x >= toX; x += fromX < toX ? 12 : -12) {
        line.push_back({x, QuayLevel, ShoreZ(x) - QuayWidth});
    }
    return Course(line);
}

Landscape Coast() {
    const Vector3 westQuay{-40, QuayLevel, 76};
    const Vector3 eastQuay{40, QuayLevel, 76};
    const Vector3 fishMarket{0, QuayLevel + 0.2f, 72};
    const Vector3 forecourt{0, TownLevel - 0.4f, 30};
    const Vector3 hairpin{-15, 6, 55};
    const Vector3 cliffRoad{44, TownLevel - 0.6f, 26};
    const Vector3 westJoin{-28, 8.5f, 46};
    return {
        .center = Harbourside,
        .baseHeight = CoastHeight,
        .hills = {{{-98, 40}, 19, 26, 0.35f},
                  {{-98, 60}, 19, 26, 0.35f},
                  {{-100, 78}, 18, 24, 0.35f},
                  {{98, 40}, 19, 26, 0.35f},
                  {{98, 60}, 19, 26, 0.35f},
                  {{100, 78}, 18, 24, 0.35f},
                  {{-90, 12}, 40, 10, 0.5f},
                  {{92, -8}, 34, 8, 0.5f},
                  {{0, -90}, 70, 12, 0.4f},
                  {Pool, 9, -4.8f, 0.35f},
                  {{-150, -20}, 60, 30, 0.2f},
                  {{150, -30}, 60, 26, 0.2f}},
        .mountains = {.start = 260, .height = 160},
        // The coast roads come round behind the headlands, and the land road along the cliff top.
        .roads =
            {{{-124, 3, 60},
              {-126, 2.5f, 86},
              {-112, QuayLevel, 102},
              {-90, QuayLevel, 92},
              {-62, QuayLevel, 81},
              westQuay},
             {{124, 3, 60}, {126, 2.5f, 86}, {112, QuayLevel, 102}, {90, QuayLevel, 92}, {62, QuayLevel, 81}, eastQuay},
             {westQuay, {-20, QuayLevel, 73}, fishMarket},
             {eastQuay, {20, QuayLevel, 73}, fishMarket},
             {fishMarket, {-2, 3, 62}, hairpin},
             {hairpin, westJoin},
             {eastQuay, {50, 5, 62}, {46, 9, 46}, cliffRoad},
             {westQuay, {-52, 5, 62}, {-42, 7, 53}, westJoin},
             {westJoin, {-24, 11.5f, 36}, {-10, TownLevel - 0.6f, 31}, forecourt},
             {{118, 12, 34}, {96, TownLevel - 1, 20}, {66, TownLevel - 0.5f, 22}, cliffRoad},
             {cliffRoad, {22, TownLevel - 0.5f, 31}, forecourt},
             {forecourt, {0, TownLevel, 16}, {0, TownLevel, 0}, {0, TownLevel, -14}}},
        .lanes = {QuaysideLine(-96, -12), QuaysideLine(96, 12)},
        .waterLevel = 0,
        .colors = {.grass = Color::Hex(0x8DB054),
                   .otherGrass = Color::Hex(0x6E9A4A),
                   .road = Color::Hex(0xC8B08C),
                   .rock = Sandstone,
                   .shore = Color::Hex(0xD8C9A0),
                   .water = Color::Hex(0x1F7FA8)},
        .seed = 17};
}

/// Flyers come in off the sea from three sides, sweep over the harbour and swoop through the gateway.
void BuildSeaSkyways(WorldBuilder& map) {
    const Vector3 harbourSweep{0, 30, 78};
    const Vector3 approach{0, TownLevel + 13, 32};
    const std::vector<Vector3> descent{
        approach, {0, TownLevel + 7, 12}, {0, TownLevel + 5, 2}, {0, TownLevel + 5, -6}, {0, TownLevel + 7, -22}};
    const auto route = [&](std::vector<Vector3> points) {
        points.insert(points.end(), descent.begin(), descent.end());
        map.AddAirRoute(std::move(points));
    };
    route({{-150, 44, 200}, {-96, 38, 150}, {-44, 32, 104}, harbourSweep});
    route({{150, 46, 210}, {98, 38, 156}, {46, 32, 108}, harbourSweep});
    route({{0, 52, 260}, {10, 42, 180}, {-8, 34, 120}, harbourSweep});
}

/// Where a boat lies alongside the quay, that far along it and that far out from the shore line, so that its bridge
/// reaches over the quay's edge.
Vector3 Berth(float x, float out = 7) {
    return {x, 0, ShoreZ(x) + out};
}

/// Boats come in from the open sea between the moles, turn in along a quay to lie alongside it, and sail on out. On
/// the west quay they lie heading east, with the quay on their right; on the east quay heading west, with it on their
/// left. Each berth has a harbour for two kinds of boat, and every kind has a berth on both quays.
void BuildSeaLanes(WorldBuilder& map) {
    struct Berthing {
        float x;
        BoatType first;
        BoatType second;
        /// The smaller boats, with the shorter bridges, lie closer in.
        float out;
    };
    for (const Berthing& berthing : {Berthing{-28, BoatType::BoatWooden, BoatType::BoatBoneSmall, 5},
                                     {-62, BoatType::BoatMetal, BoatType::BoatBoneBig, 7},
                                     {38, BoatType::BoatWooden, BoatType::BoatBoneSmall, 5},
                                     {62, BoatType::BoatMetal, BoatType::BoatBoneBig, 7}}) {
        const float x = berthing.x;
        // The way the boat heads along the quay.
        const float along = x < 0 ? 1.0f : -1.0f;
        const Vector3 berth = Berth(x, berthing.out);
        // The last leg runs in along the quay, so that the boat lies straight alongside it when it docks.
        const Vector3 turnIn{x - along * 12, 0, berth.z + 5};
        const Vector3 outOfBerth{x + along * 26, 0, Berth(x + along * 26).z + 4};
        HarbourLayout harbour{.routePoint = 3};
        // On the quay from the bow to the stern, a step in from the edge.
        for (const float step : {5.0f, 0.0f, -5.0f}) {
            const float at = x + along * step;
            harbour.landingPoints.push_back({at, QuayLevel, ShoreZ(at) - 3});
        }
        harbour.collisionPoints = {berth + Vector3{along * 12, 0, 1}, berth + Vector3{along * 22, 0, 4}};
        for (const BoatType type : {berthing.first, berthing.second}) {
            harbour.boatType = type;
            map.AddWaterRoute({.points = {{x * 0.6f, 0, 330},
                                          {x * 0.8f, 0, 200},
                                          turnIn,
                                          berth,
                                          outOfBerth,
                                          {x * 0.3f, 0, 160},
                                          {x * -0.4f, 0, 330}},
                               .bends = {{x * 0.7f, 0, 265},
                                         {x * 0.55f, 0, 150},
                                         {x - along * 6, 0, berth.z},
                                         {x + along * 14, 0, berth.z + 0.5f},
                                         {x * 0.6f + along * 10, 0, 130},
                                         {0, 0, 250}},
                               .harbours = {harbour}});
        }
    }
}

void BuildTownWalls(WorldBuilder& map) {
    map.AddGate({0, 0});
    map.AddWall({{-70, -40}, {-70, -6}, {-40, 4}, {-Gatehouse::HalfSpan, 0}}, 10);
    map.AddWall({{Gatehouse::HalfSpan, 0}, {40, 4}, {70, -6}, {70, -40}}, 10);
    for (const Vector2& place : {Vector2{-40, 4}, {40, 4}, {-70, -6}, {70, -6}, {-70, -40}, {70, -40}}) {
        BuildTower(map.Plot(place, 0, 8), Harbour, 4, 20);
    }
}

void BuildLookouts(WorldBuilder& map) {
    map.AddPlatform({-13, TownLevel + 6, 22}, 10, Support::Stone, 3.6f);
    map.AddPlatform({16, TownLevel + 9, 19}, -8, Support::Stone);
    // Over the quays, where the boats come in.
    map.AddPlatform({-44, 11, 84}, 160, Support::Timber);
    map.AddPlatform({26, 11, 81}, 200, Support::Timber);
    map.AddPlatform({-78, 26, 36}, 100, Support::Stone);
    map.Plot({-78, 36}, 0, 15); // No tree of the hill grows up beside it.
    map.AddPlatform({68, 14, 58}, -120, Support::Stone);
    map.AddPlatform({-40, 20, 27}, 30, Support::Timber);
    map.AddScoreboard({-24, TownLevel + 8.5f, 10});
    map.MarkFlank(6); // The climb from the east quay.
    BuildSeaSkyways(map);
    BuildSeaLanes(map);
}

void BuildQuays(WorldBuilder& map) {
    const Site& world = map.Everywhere();
    // Flagstones from the road to the quay's edge.
    for (const float side : {-1.0f, 1.0f}) {
        for (float x = 12; x < 96; x += 4) {
            const float middle = side * (x + 2);
            const float z = ShoreZ(middle) - QuayWidth + 2.6f;
            world.At({middle, QuayLevel, z}, QuayYaw(middle))
                .backdrop.Box({0, 0.04f, 0}, {4.1f, 0.16f, 5.2f}, Paint(Color::Hex(0xB8AE9C)).Mottled(0.1f));
        }
    }
    for (const float side : {-1.0f, 1.0f}) {
        for (float x = 12; x < 98; x += 8) {
            const float middle = side * (x + 4);
            const float z = ShoreZ(middle) - QuayWidth + 5.5f;
            BuildQuayWall(world.At({middle, QuayLevel, z}, QuayYaw(middle)), Harbour, 8.3f, 9);
        }
    }
    // The fish market's steps down to the water, between the two quays.
    for (float step = 0; step < 4; ++step) {
        world.stone.Box({0, QuayLevel - 0.4f * step - 0.2f, ShoreZ(0) - QuayWidth + 5.5f + step * 0.9f},
                        {22, 0.4f, 0.9f}, Paint(Harbour.dressedStone).Mottled(0.05f));
    }
    for (const float side : {-1.0f, 1.0f}) {
        for (float x = 18; x < 96; x += 13) {
            const float z = ShoreZ(side * x) - QuayWidth + 4.6f;
            BuildBollard(world.At({side * x, QuayLevel, z}));
        }
        BuildJetty(world.At({side * 82, QuayLevel + 0.2f, ShoreZ(82) - QuayWidth + 5.6f}, QuayYaw(side * 82)), Harbour,
                   14, 8);
    }
    // Moored clear of the boats' ways to the harbours.
    BuildRowingBoat(world.At({-88, 0, ShoreZ(88) + 5}, 80), Palette::Red);
    BuildRowingBoat(world.At({88, 0, ShoreZ(88) + 6}, -70), Color::Hex(0x3E6C8E));
    BuildRowingBoat(world.At({-102, 0, ShoreZ(102) + 3}, 110), Palette::Teal);
    BuildFishingBoat(world.At({-98, 0, 112}, 15), Color::Hex(0x6E4A32), Palette::Linen);
    BuildFishingBoat(world.At({100, 0, 113}, -30), Color::Hex(0x2F5F7E), Color::Hex(0xC8673E));
    BuildFishingBoat(world.At({-150, 0, 235}, 100), Palette::DarkWood, Color::Hex(0xE8D8B0));

    // The moles that close the bay, each with its light.
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 root{side * 118, QuayLevel, ShoreZ(118) + 5};
        const Vector3 head{side * 62, QuayLevel, 146};
        const Vector3 along = head - root;
        const float yaw = Degrees(std::atan2(along.x, along.z));
        const float length = Length(along);
        const Site mole = world.At((root + head) / 2, yaw);
        mole.stone.Box({0, -8.6f, 0}, {9, 18, length}, Paint(Harbour.stone.Shaded(0.85f)).Mottled(0.08f));
        mole.stone.Box({0, 0.5f, 0}, {9.4f, 0.3f, length}, Paint(Harbour.dressedStone).Mottled(0.05f));
        BuildLighthouse(world.At(head + Axis::Down * QuayLevel, 0), Harbour, 22, 10);
    }
}

void BuildHarbourTown(WorldBuilder& map) {
    struct Home {
        Vector2 place;
        float yaw;
        int storeys;
        const BuildingStyle* style;
    };
    // Within the walls, on the cliff top.
    for (const Home& home : {Home{{-18, -20}, 0, 3, &Harbour},
                             {{18, -22}, 0, 2, &Harbour},
                             {{-40, -26}, 30, 2, &Harbour},
                             {{42, -24}, -30, 3, &Harbour},
                             {{-56, -18}, 80, 2, &Fishers},
                             {{56, -18}, -80, 2, &Fishers},
                             {{0, -44}, 0, 2, &Harbour},
                             {{-28, -52}, 20, 2, &Fishers},
                             {{28, -54}, -20, 3, &Harbour}}) {
        const Site site = map.Plot(home.place, home.yaw, 10);
        BuildHouse(site, *home.style, home.storeys);
        map.AddFire(site.WorldPoint({0, 6.5f * static_cast<float>(home.storeys) + 3, 0}));
    }
    BuildTower(map.Plot({-10, -70}, 0, 8), Harbour, 5, 34);
    BuildTower(map.Plot({46, -62}, 0, 7), Harbour, 3.6f, 27);

    // The harbour front, below the town, with its backs to the slope.
    for (const Home& home :
         {Home{{-84, 70}, 160, 2, &Fishers}, {{86, 72}, 200, 2, &Fishers}, {{22, 52}, 190, 1, &Fishers}}) {
        BuildHouse(map.Plot(home.place, home.yaw, 8), *home.style, home.storeys);
    }
    // What stands about the quays keeps clear of the roads.
    const auto offRoad = [&](const Vector2& place, float room) {
        return map.Land().At(place).roadDistance >= Landscape::RoadHalfWidth + room;
    };
    RandomSource cargo(5);
    for (const Vector2& place :
         {Vector2{-28, 84}, {-72, 80}, {46, 84}, {92, 84}, {-92, 84}, {-10, 80}, {12, 80}, {-40, 68}}) {
        if (offRoad(place, 3.5f)) {
            BuildCargo(map.Plot(place, 0, 3), cargo);
        }
    }
    for (const Vector2& place : {Vector2{-52, 72}, {72, 74}, {-12, 64}}) {
        if (offRoad(place, 3.5f)) {
            BuildNetRack(map.Plot(place, place.x < 0 ? 10 : -10, 4));
        }
    }
    for (const auto& [place, stripe] :
         {std::pair{Vector2{-14, 66}, Color::Hex(0x1E4E8C)}, {Vector2{12, 64}, Palette::Red}}) {
        if (offRoad(place, 3)) {
            BuildMarketStall(map.Plot(place, 180, 4), stripe);
        }
    }
    for (const Vector2& place : {Vector2{-6.5f, 12}, {6.5f, 12}, {-8, 36}, {8, 66}, {-32, 79}, {32, 79}}) {
        if (offRoad(place, 0.6f)) {
            BuildLampPost(map.Plot(place, place.x < 0 ? 90 : -90, 1), Harbour);
        }
    }
    BuildWell(map.Plot({-24, -6}, 0, 4), Harbour);
    BuildSupplies(map.Plot({22, 8}, 0, 3));
    BuildCart(map.Plot({-34, 12}, 60, 4));
}

void PlantCoast(WorldBuilder& map) {
    map.StrewCrags(Harbourside, 110);
    map.Strew({.center = Harbourside,
               .radius = 130,
               .innerRadius = 40,
               .count = 260,
               .room = 4,
               .scale = {0.8f, 1.4f},
               .lowest = 4},
              [](const Site& site, RandomSource& random) {
                  const bool isPine = random.Chance(0.55f);
                  (isPine ? BuildPine : BuildBroadleaf)(site, isPine ? Palette::Pine : Palette::Leaf, random);
              });
    map.Strew({.center = Harbourside,
               .radius = 420,
               .innerRadius = 130,
               .count = 2600,
               .scale = {0.8f, 1.4f},
               .lowest = 3,
               .highest = 90,
               .clumps = 60},
              [](const Site& site, RandomSource& random) { BuildDistantTree(site, Palette::Pine, true, random); });
    map.Strew({.center = Harbourside, .radius = 120, .count = 260, .room = 2, .scale = {0.5f, 1.6f}},
              [](const Site& site, RandomSource& random) { BuildRocks(site, Sandstone, random); });
    map.Strew({.center = Harbourside, .radius = 100, .count = 200, .room = 1.2f, .lowest = 2.5f},
              [](const Site& site, RandomSource& random) { BuildBush(site, Palette::Leaf, random); });
    map.StrewMeadow(Harbourside, 70, std::array{Palette::Snow, Color::Hex(0xF0C838), Color::Hex(0xD86CA0)});
}

} // namespace

SpawnController& AddBayEnemies(Scene& scene, const std::vector<Ref<RoutePoint>>& entrances,
                               const std::vector<Ref<RoutePoint>>& airEntrances) {
    return AddBaySpawners(scene, entrances, airEntrances, AddWaterRoutes(scene, BayWorld().layout));
}

void AddBayWaterAndArrows(Scene& scene, const WaveMapLayout& layout) {
    // The sea is the land's own water; the fishers' pool stands a little above it in its hollow.
    const SharedMesh pool = BuildMesh([](const MeshBuilder& surface) {
        surface.At({Pool.x, PoolLevel, Pool.y}, Euler(90, 0, 0)).Quad({}, Vector2{14}, Color::Hex(0x2A8A9C));
    });
    AddWaterBody(scene.Add("Pool"), "Water", pool, WaterSize::Small);
    // Out past the east mole, clear of the ways in, a fisher sails round his grounds.
    AddSailingFishingBoat(scene,
                          std::array{Vector3{110, 0, 230}, Vector3{165, 0, 255}, Vector3{180, 0, 310},
                                     Vector3{125, 0, 345}, Vector3{95, 0, 290}},
                          Color::Hex(0x8C3A2E), Palette::Linen);
    AddDirectionArrows(scene, layout,
                       {layout.roads.at(WestQuayRoad).points.front(), layout.roads.at(EastQuayRoad).points.front()});
}

const World& BayWorld() {
    static const World world = [] {
        WorldBuilder map(Coast(), Harbour);
        BuildTownWalls(map);
        BuildLookouts(map);
        BuildQuays(map);
        BuildHarbourTown(map);
        PlantCoast(map);
        return map.Finish(SeaMorning);
    }();
    return world;
}

} // namespace Halvesk
