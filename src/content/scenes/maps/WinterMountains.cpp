/*
 * Builds the wave map of the snowed pass on first request and returns that same world afterwards.
 * SnowedPass describes the ground, roads and water, and a WorldBuilder then receives the hold with
 * its platforms and air routes, the lake and ice, and the scattered rocks and trees. Finish turns
 * the builder into a World, whose layout gets its catapults and artillery last. Roads and
 * platforms are referred to by their position in the order they were listed or added, so those
 * orders matter across the methods.
 */
#include "content/models/world/Fortifications.h"
#include "content/models/world/Houses.h"
#include "content/models/world/Ice.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/models/world/Winter.h"
#include "content/scenes/maps/Worlds.h"

namespace Halvesk {
namespace {

// The middle of the landscape and of the scattering, not of the hold: the gate stands at the
// origin, 75 away along Z.
constexpr Vector2 Pass{0, 75};
constexpr Color PassBasalt = Color::Hex(0x838A98);
constexpr Vector2 Lake{-44, 104};
// Other sizes derive from this one: the hollow is 11 + 3 = 14 wide from its middle, the plot 13
// and the ice 9.5. The ice has to stay the smallest, or its rim would run out past the hollow.
constexpr float FrozenLakeRadius = 11;

constexpr BuildingStyle Mountaineers{.stone = Color::Hex(0x7E8492),
                                     .dressedStone = Color::Hex(0xA8AEB8),
                                     .plaster = Color::Hex(0xDCD6CA),
                                     .timber = Color::Hex(0x3E3028),
                                     .planks = Color::Hex(0x6E5844),
                                     .roof = Color::Hex(0xEEF3F8),
                                     .banner = Color::Hex(0x24508E)};

/// A clear, cold morning: the sun low over the eastern ridge, long blue shadows on the snow, and a deep sky.
constexpr AtmosphereSettings ColdMorning{.toSun = {0.7f, 0.32f, 0.45f},
                                         .sunColor = Color::Hex(0xFFF2E2),
                                         .sunIntensity = 1.05f,
                                         .skyLight = Color::Hex(0x8CA6D8),
                                         .groundLight = Color::Hex(0xB8C6DE),
                                         .zenithColor = Color::Hex(0x2C64B8),
                                         .horizonColor = Color::Hex(0xC4D8F0),
                                         .cloudColor = Color::Hex(0xF6F8FF),
                                         .cloudCover = 0.25f,
                                         .fogStart = 80,
                                         .fogDensity = 0.0013f,
                                         .shadowCenter = {0, 8, 55},
                                         .shadowRadius = 135};

/// The floor of the pass, between slopes that rise beyond 80 to either side and climb behind the hold.
float SnowedPassHeight(float x, float z) {
    // Each term stays at zero up to its threshold: 80 to either side, z = -25 behind the gate and
    // z = 150 at the far end. The keep at z = -50 is half way up the second ramp, since (50 - 25)
    // / 50 = 0.5.
    return SmoothStep(0, 30, (std::abs(x) - 80) / 40) + SmoothStep(0, 12, (-z - 25) / 50) +
           SmoothStep(0, 6, (z - 150) / 60);
}

Landscape SnowedPass() {
    // The three junctions are named so that the roads sharing them end on exactly the same point.
    // Moving one here moves the end of each road that meets there.
    const Vector3 northFork{4, 0.5f, 122};
    const Vector3 eastFork{30, 0.5f, 92};
    const Vector3 yard{0, 0, 26};
    return {.center = Pass,
            .baseHeight = SnowedPassHeight,
            .roughness = 0.45f,
            .hills = {{{20, 154}, 20, 22, 0.5f},
                      {{-62, 128}, 18, 26, 0.75f},
                      {Lake, FrozenLakeRadius + 3, -5, 0.6f},
                      {{68, 84}, 25, 17, 0.3f},
                      {{70, 40}, 24, 12, 0.3f}},
            .mountains = {.start = 240, .height = 300, .snowLine = -10},
            .roads = {{{18, 3, 184}, {-4, 2, 176}, {-12, 1, 156}, {-6, 1, 140}, northFork},
                      {{96, 2, 98}, {84, 2, 110}, {64, 2, 114}, {46, 1.2f, 104}, eastFork},
                      {northFork, {-20, 0, 104}, {-30, 0, 80}, {-26, 0, 56}, {-14, 0, 38}, yard},
                      {northFork, {14, 0.3f, 108}, eastFork},
                      {eastFork, {34, 0, 70}, {28, 0, 50}, {14, 0, 36}, yard},
                      {eastFork, {12, 0, 82}, {4, 0, 62}, {2, 0, 42}, yard},
                      {yard, {0, 0, 14}, {0, 0, 0}, {0, 0, -14}}},
            .lanes = {{{0, 0, -14}, {0, 1, -30}, {2, 3, -48}}},
            .waterLevel = -1.5f,
            .waterSize = WaterSize::Small,
            .colors = {.grass = Color::Hex(0xEFF3F8),
                       .otherGrass = Color::Hex(0xDDE6F0),
                       .road = Color::Hex(0xB6B0A8),
                       .rock = PassBasalt,
                       .strata = Color::Hex(0x6E7582),
                       .shore = Color::Hex(0xC8D2DE),
                       .water = Color::Hex(0x1E4E78)},
            .seed = 41};
}

/// Wyverns come over the ridges and down the pass, and dive through the gateway.
void BuildPassSkyways(WorldBuilder& map) {
    // The common end of the three routes. It drops to a height of 5 at z = 2 and keeps it to z =
    // -6, which carries the flyers level through the gateway at the origin before they climb
    // again.
    const std::vector<Vector3> descent{{0, 13, 30}, {0, 7, 12}, {0, 5, 2}, {0, 5, -6}, {0, 7, -22}};
    // Takes the approach by value, so it can append the descent to its own copy and then move the
    // whole list into the map.
    const auto route = [&](std::vector<Vector3> points) {
        points.insert(points.end(), descent.begin(), descent.end());
        map.AddAirRoute(std::move(points));
    };
    // The approaches come from the far end of the pass, from the west and from the east. They
    // finish at z = 62 to 70 and a height of 21 or 22, above and before the descent's first point
    // at {0, 13, 30}.
    route({{-20, 60, 250}, {-10, 44, 180}, {-4, 30, 110}, {-4, 22, 70}});
    route({{-150, 66, 60}, {-90, 50, 70}, {-40, 30, 62}, {-12, 21, 62}});
    route({{150, 64, 90}, {92, 48, 90}, {40, 30, 72}, {12, 21, 62}});
}

void BuildHold(WorldBuilder& map) {
    map.AddGate({0, 0});
    // The walls start at the gatehouse's half span, so they meet its sides whatever its width.
    // Their other points are repeated as tower places below, where the towers cover the bends and
    // the outer ends; change both together.
    map.AddWall({{-58, -10}, {-34, 2}, {-Gatehouse::HalfSpan, 0}}, 10);
    map.AddWall({{Gatehouse::HalfSpan, 0}, {34, 2}, {58, -10}}, 10);
    for (const Vector2& place : {Vector2{-34, 2}, {34, 2}, {-58, -10}, {58, -10}}) {
        BuildTower(map.Plot(place, 0, 7), Mountaineers, 3.6f, 17);
    }
    const Site keep = map.Plot({0, -50}, 0, 22);
    BuildKeep(keep, Mountaineers, {24, 22, 20});
    // Given in the keep's own space, so the fire moves with the keep. At 26 it is above the 22
    // passed as the keep's height.
    map.AddFire(keep.WorldPoint({0, 26, 6}));
    for (const Vector2& place : {Vector2{-20, -20}, {22, -22}, {-38, -34}, {40, -36}}) {
        // Houses west of the middle turn to +X and those east of it to -X, so the two sides face
        // each other across the way to the keep.
        const Site site = map.Plot(place, place.x < 0 ? 75 : -75, 10);
        BuildHouse(site, Mountaineers, 2);
        map.AddFire(site.WorldPoint({0, 14, 0}));
    }

    // The order of these calls numbers the platforms from zero, and WinterMountainsWorld uses the
    // numbers: 1 for the catapults, 2 for the ballista and 3 for the cannon. Add new platforms
    // after the last one, or correct those numbers.
    map.AddPlatform({-13, 8, 22}, 14, Support::Stone, 3.6f);
    map.AddPlatform({15, 12, 20}, -8, Support::Stone);
    map.AddPlatform({-40, 14, 44}, 45, Support::Timber);
    map.AddPlatform({44, 17, 42}, -50, Support::Timber);
    map.AddPlatform({20, 11, 60}, -15, Support::Timber);
    map.AddPlatform({-12, 12, 92}, 20, Support::Timber);
    map.AddPlatform({54, 16, 66}, -35, Support::Stone);
    map.AddScoreboard({-25, 11, 8});
    // Counts from zero in the roads of SnowedPass: 2 is the third entry, from the north fork
    // through {-30, 0, 80} to the yard. A road inserted before it shifts the number.
    map.MarkFlank(2); // The west way along the frozen lake.
    BuildPassSkyways(map);
}

void BuildLakeAndIce(WorldBuilder& map) {
    RandomSource random(41);
    map.Plot(Lake, 0, FrozenLakeRadius + 2);
    // The ice sits at -1.2, which is 0.3 above the water level of -1.5. Lake.y goes in as world Z.
    BuildFrozenLake(map.Everywhere().At({Lake.x, -1.2f, Lake.y}), FrozenLakeRadius - 1.5f, random);
    // The fall hangs frozen down the crag at the head of the lake.
    const Vector2 fall{-53, 116};
    map.Plot(fall, 0, 5);
    // The yaw turns the fall to the lake: from {-53, 116} to {-44, 104} is 9 along X and -12 along
    // Z, and atan2(9, -12) is about 143 degrees. If either place moves, the yaw must be worked out
    // again.
    BuildFrozenWaterfall(map.Everywhere().At(map.Ground(fall), 143), 6, 22, random);
    for (const Vector2& place : {Vector2{-36, 92}, {-52, 96}, {-30, 114}, {22, 132}, {50, 76}, {-44, 30}}) {
        BuildIceShards(map.Plot(place, 0, 2), random.Range(1.8f, 3.2f), random);
    }
    // Hung in front of the gateway at 13.6, well over the flyers, which pass here at a height
    // between 5 and 7.
    BuildIcicles(map.Everywhere().At({0, 13.6f, 5.2f}), 9, 1.4f, random);
}

void PlantSnowedPass(WorldBuilder& map) {
    // A sequence apart from the one in BuildLakeAndIce, so changes to the ice leave these tors,
    // cairns and banks as they are. Within this method, an added or removed draw changes what is
    // built after it.
    RandomSource random(5);
    for (const Vector2& place : {Vector2{-4, 150}, {34, 150}, {56, 62}, {-52, 70}}) {
        BuildTor(map.Plot(place, random.Range(0.0f, 360.0f), 5), PassBasalt, random.Range(9.0f, 14.0f), random);
    }
    for (const Vector2& place : {Vector2{-8, 52}, {54, 128}, {-24, 128}}) {
        BuildCairn(map.Plot(place, 0, 2), PassBasalt, random);
    }
    struct Bank {
        Vector2 middle;
        float yaw;
        float length;
    };
    for (const Bank& bank : {Bank{{-20, 66}, 80, 8}, {{20, 54}, -60, 7}, {{-36, 126}, 10, 9}, {{58, 60}, -30, 8}}) {
        // A bank reaches half its length to either side of its middle, so that half is the radius
        // of its plot.
        BuildSnowBank(map.Plot(bank.middle, bank.yaw, bank.length / 2), bank.length, random);
    }
    for (const Vector2& place : {Vector2{-6.5f, 12}, {7, 24}}) {
        // Lamps on the west side turn to +X and those on the east to -X, both towards the road
        // that runs in to the gate.
        BuildLampPost(map.Plot(place, place.x < 0 ? 90 : -90, 1), Mountaineers);
    }
    BuildSupplies(map.Plot({-22, 6}, 0, 3));
    BuildCampfire(map.Plot({26, 10}, 0, 3));

    map.StrewCrags(Pass, 140, [](const Site& site, RandomSource& random) { BuildSnowyCrag(site, PassBasalt, random); });
    // Measured from the middle of the pass, so the ring leaves z = 35 to 115 open along the centre
    // line and reaches back past the gate to z = -65. The distant trees take over at its outer
    // edge of 140.
    map.Strew({.center = Pass, .radius = 140, .innerRadius = 40, .count = 380, .room = 3.4f, .scale = {0.8f, 1.4f}},
              [](const Site& site, RandomSource& random) { BuildSnowyPine(site, random); });
    map.Strew(
        {.center = Pass,
         .radius = 460,
         .innerRadius = 140,
         .count = 2200,
         .scale = {0.9f, 1.5f},
         .highest = 70,
         .clumps = 50},
        [](const Site& site, RandomSource& random) { BuildDistantTree(site, Color::Hex(0x2E5A4A), true, random); });
    map.Strew({.center = Pass, .radius = 120, .innerRadius = 20, .count = 80, .room = 2, .scale = {0.5f, 1.3f}},
              [](const Site& site, RandomSource& random) { BuildSnowyRocks(site, PassBasalt, random); });
    map.Strew({.center = Pass, .radius = 90, .count = 40, .room = 1},
              [](const Site& site, RandomSource& random) { BuildSnowyBush(site, random); });

    // Snow drifts down over the pass.
    map.Everywhere().AddParticles({0, 26, 50},
                                  {.rate = 40,
                                   .maxParticles = 500,
                                   .box = {120, 16, 110},
                                   .speed = 0,
                                   .minDrift = {-0.6f, -2.4f, -0.4f},
                                   .maxDrift = {0.8f, -1.6f, 0.6f},
                                   .lifetime = 11,
                                   .size = {0.12f, 0.22f},
                                   .color = Palette::Snow,
                                   .colorOverLife = {{0, Colors::White.WithAlpha(0)}, {0.08f, Colors::White}}});
}

} // namespace

const World& WinterMountainsWorld() {
    static const World world = [] {
        WorldBuilder map(SnowedPass(), Mountaineers);
        BuildHold(map);
        BuildLakeAndIce(map);
        PlantSnowedPass(map);
        // Kept non-const because the siege engines are written into the finished layout. Their
        // targets repeat points of the roads in SnowedPass: {2, 0, 42} lies on the middle road and
        // {28, 0, 50} on the one from the east fork. Moving those roads means moving the targets,
        // or the shots land beside them.
        World built = map.Finish(ColdMorning);
        // Beside the platform to the right of the gate, throwing down the middle road where it comes into the yard.
        built.layout.catapultBatteries = {
            {.platform = 1, .catapults = {{-6.5f, 0, 0.5f}, {6.5f, 0, 0.5f}}, .target = {2, 0, 42}}};
        // The ballista on the west lookout covers the road down the west side of the pass; the cannon on the east one
        // sweeps the road from the east fork where it bends towards the yard.
        built.layout.artillery = {.ballistaPlatform = 2,
                                  .cannonPlatform = 3,
                                  .cannonBearing = -15,
                                  .torchBearing = 70,
                                  .cannonTarget = {28, 0, 50}};
        return built;
    }();
    return world;
}

} // namespace Halvesk
