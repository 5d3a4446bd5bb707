/*
 * Describes the jungle temple map and builds it once, on first use. The landscape gives the
 * ground, roads and water; then the gate with its walls and platforms, the ruins out in the gorge
 * and finally the plants are added to one builder, which is finished with the noon atmosphere.
 * Positions are written as plain world coordinates that have to agree between the steps: the pool,
 * for instance, is dug in the landscape, fed by the waterfall and ringed by reeds in three
 * different functions. Fixed seeds keep the map the same each time it is built.
 */
#include "content/models/world/Fortifications.h"
#include "content/models/world/Jungle.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/models/world/Ruins.h"
#include "content/models/world/Waterfall.h"
#include "content/scenes/maps/Worlds.h"

namespace Halvesk {
namespace {

constexpr Vector2 Gorge{0, 80};
constexpr Color Limestone = Color::Hex(0xCFC4A6);
constexpr Color Moss = Color::Hex(0x5E8A3C);
constexpr std::array Canopy{Color::Hex(0x2F6E34), Color::Hex(0x3C7E36), Color::Hex(0x4F8E3A), Color::Hex(0x2A5E3A)};

// Used both by the world builder and by the ruins, so that the gate and the old city look like the
// work of the same people.
constexpr BuildingStyle Builders{.stone = Color::Hex(0xD8CEB2),
                                 .dressedStone = Color::Hex(0xEDE4CC),
                                 .plaster = Color::Hex(0xE6DCC2),
                                 .timber = Color::Hex(0x5A4632),
                                 .planks = Color::Hex(0x9C7A52),
                                 .roof = Color::Hex(0x6E7E5A),
                                 .banner = Color::Hex(0x9C3A2A),
                                 .ornament = Color::Hex(0xC9A040),
                                 .leaves = Color::Hex(0x3C7E36)};

/// A hot, hazy noon: the sun stands high over the gorge, and the damp air greens what lies far off.
constexpr AtmosphereSettings SteamingNoon{.toSun = {0.25f, 0.9f, 0.35f},
                                          .sunColor = Color::Hex(0xFFF4D2),
                                          .sunIntensity = 1.05f,
                                          .skyLight = Color::Hex(0x9CB8A8),
                                          .groundLight = Color::Hex(0x7C8A5C),
                                          .zenithColor = Color::Hex(0x3E94B0),
                                          .horizonColor = Color::Hex(0xCFDCC0),
                                          .cloudColor = Color::Hex(0xF2F4EA),
                                          .cloudCover = 0.5f,
                                          .fogStart = 45,
                                          .fogDensity = 0.0032f,
                                          .shadowCenter = {0, 8, 55},
                                          .shadowRadius = 135};

/// The floor of the gorge, between walls that rise steeply beyond 50 to either side and close in far up it.
float GorgeHeight(float x, float z) {
    // Half the width of the floor: 50 up to z = 150, then a quarter less for each unit further, so
    // 40 at z = 190. From there the side climbs 34 within 16 units, which puts its top at x = 66
    // where the gorge is widest. The second term raises the ground behind the gate by up to 8,
    // between z = -30 and z = -70.
    const float walls = 50 - std::max(z - 150, 0.0f) * 0.25f;
    return SmoothStep(0, 34, (std::abs(x) - walls) / 16) + SmoothStep(0, 8, (-z - 30) / 40);
}

Landscape JungleGorge() {
    // Points where several roads meet. Each road names the same constant at its end, so moving a
    // junction moves all its roads together and they can't come apart.
    const Vector3 northFork{14, 0, 122};
    const Vector3 westFork{-28, 0.3f, 90};
    const Vector3 plaza{0, 0, 26};
    return {.center = Gorge,
            .baseHeight = GorgeHeight,
            .roughness = 0.5f,
            .hills = {{{22, 156}, 24, 24, 0.5f},
                      {{-86, 82}, 28, -24, 0.3f},
                      {{-54, 56}, 12, -12, 0.5f},
                      {{0, -70}, 60, 6, 0.3f}},
            .mountains = {.start = 260, .height = 160},
            .roads = {{{26, 1, 186}, {2, 0.5f, 178}, {-8, 0, 156}, {0, 0, 138}, northFork},
                      {{-98, 6, 64}, {-86, 5, 86}, {-68, 3, 100}, {-46, 1, 98}, westFork},
                      {northFork, {-2, 0, 106}, {-14, 0.2f, 96}, westFork},
                      {northFork, {32, 0, 100}, {36, 0, 74}, {28, 0, 50}, {13, 0, 35}, plaza},
                      {westFork, {-32, 0, 70}, {-24, 0, 48}, {-13, 0, 35}, plaza},
                      {westFork, {-8, 0, 76}, {2, 0, 58}, {2, 0, 42}, plaza},
                      {plaza, {0, 0, 14}, {0, 0, 0}, {0, 0, -14}}},
            .lanes = {{{0, 0, -14}, {0, 1, -28}, {0, 2, -40}}},
            .waterLevel = -1.6f,
            .waterSize = WaterSize::Small,
            .colors = {.grass = Color::Hex(0x4E8C38),
                       .otherGrass = Color::Hex(0x3A7A3E),
                       .road = Color::Hex(0xC9BC98),
                       .rock = Limestone,
                       .strata = Color::Hex(0xB3A585),
                       .shore = Color::Hex(0x8A8A5E),
                       .water = Color::Hex(0x2E8E86)},
            .seed = 31};
}

/// Bats come down the gorge and over its walls, and dive through the gateway.
void BuildGorgeSkyways(WorldBuilder& map) {
    // The last leg, shared by every route: down to a height of 5 on both sides of the gate at z =
    // 0, then up again behind it. An approach should therefore end up the gorge from z = 30 and
    // above 13, as these do at 21 or 22.
    const std::vector<Vector3> descent{{0, 13, 30}, {0, 7, 12}, {0, 5, 2}, {0, 5, -6}, {0, 7, -22}};
    const auto route = [&](std::vector<Vector3> points) {
        points.insert(points.end(), descent.begin(), descent.end());
        map.AddAirRoute(std::move(points));
    };
    route({{10, 50, 240}, {-6, 36, 170}, {-12, 26, 110}, {-4, 22, 70}});
    route({{-130, 58, 90}, {-70, 44, 84}, {-30, 28, 70}, {-12, 21, 62}});
    route({{130, 60, 110}, {72, 46, 96}, {30, 28, 74}, {12, 21, 62}});
}

void BuildPrecinct(WorldBuilder& map) {
    map.AddGate({0, 0});
    // Both walls stop at the gatehouse's half span, so they meet its sides even if its size
    // changes.
    map.AddWall({{-56, -6}, {-30, 2}, {-Gatehouse::HalfSpan, 0}}, 9);
    map.AddWall({{Gatehouse::HalfSpan, 0}, {30, 2}, {56, -6}}, 9);

    map.AddPlatform({-13, 8, 22}, 14, Support::Stone, 3.6f);
    map.AddPlatform({15, 12, 20}, -8, Support::Ruin);
    map.AddPlatform({-40, 16, 40}, 50, Support::Ruin);
    map.AddPlatform({42, 20, 44}, -50, Support::Ruin);
    map.AddPlatform({14, 10, 70}, -10, Support::Ruin);
    map.AddPlatform({-20, 14, 108}, 160, Support::Ruin);
    map.AddPlatform({36, 24, 112}, -135, Support::Ruin);
    map.AddScoreboard({-25, 11, 8});
    // The number is the road's place in the landscape's list, counted from zero: 4 is the road
    // from the west fork through {-32, 0, 70}. Adding or reordering roads before it means changing
    // this too.
    map.MarkFlank(4); // The west way, past the pool.
    BuildGorgeSkyways(map);

    // One source feeds the temples and the towers in turn, so an extra draw or a new building in
    // between changes the look of all that follow.
    RandomSource random(31);
    // The great temple stands behind the gate, seen from everywhere above the gorge.
    BuildSteppedTemple(map.Plot({0, -62}, 0, 30), Builders, 44, 6, random);
    map.AddFire(map.Everywhere().WorldPoint({0, 30, -58}));
    for (const float x : {-34.0f, 34.0f}) {
        BuildSteppedTemple(map.Plot({x, -34}, x < 0 ? 30 : -30, 10), Builders, 16, 3, random);
        map.AddFire({x, 14, -32});
    }
    BuildRuinedTower(map.Plot({-44, -18}, 0, 6), Builders, 4, 13, random);
    BuildRuinedTower(map.Plot({46, -20}, 0, 6), Builders, 4, 11, random);
}

/// What is left of the old city out in the gorge: an avenue of columns, arches, walls and heaps of fallen blocks.
void BuildRuins(WorldBuilder& map) {
    RandomSource random(7);
    // Three rows, at z = 44, 53 and 62, with a column on either side. The shift of z * 0.02 is
    // about 1, which puts the middle of each pair near x = 2, where the central road runs.
    for (float z = 44; z <= 62; z += 9) {
        for (const float x : {-7.5f, 9.5f}) {
            BuildBrokenColumn(map.Plot({x + z * 0.02f, z}, 0, 1.5f), Builders, random.Range(4.0f, 9.0f), random);
        }
    }
    BuildRuinedArch(map.Plot({-22, 116}, 20, 4), Builders, 8, 9);
    BuildRuinedArch(map.Plot({26, 80}, 80, 4), Builders, 7, 8);
    struct Stretch {
        Vector2 middle;
        float yaw;
        float length;
        float height;
    };
    for (const Stretch& wall : {Stretch{{-40, 76}, 70, 12, 5},
                                {{48, 60}, -70, 14, 6},
                                {{20, 140}, 10, 12, 5},
                                {{-34, 126}, -20, 10, 4},
                                {{-18, 62}, 90, 8, 3}}) {
        // The plot's radius is half the wall's length, so a wall of 12 gets 6 and fits from end to
        // end.
        BuildRuinedWall(map.Plot(wall.middle, wall.yaw, wall.length / 2), Builders, wall.length, wall.height, random);
    }
    for (const Vector2& place : {Vector2{-30, 30}, {22, 60}, {-4, 96}, {40, 128}, {-38, 108}, {24, 30}}) {
        BuildRubble(map.Plot(place, random.Range(0.0f, 360.0f), 2.5f), Builders, random);
    }
    BuildRuneStone(map.Plot({-8, 88}, 150, 2), Color::Hex(0x7CE0B8));
    BuildRuneStone(map.Plot({10, 112}, 200, 2), Color::Hex(0x7CE0B8));
    // A thin fall from the west wall into the pool.
    map.Plot({-54, 56}, 0, 8);
    // Its foot lies at -1.7, just under the water level of -1.6, so that no gap shows between the
    // fall and the pool.
    BuildWaterfall(map.Everywhere().At({-56, -1.7f, 56}, 90), 5, 27, 6);
}

void PlantJungle(WorldBuilder& map) {
    // The two great trees have a source of their own, so changes to the ruins leave them as they
    // are.
    RandomSource giants(4);
    BuildGreatTree(map.Plot({-34, 150}, 0, 10, 1.1f), Canopy[0], giants);
    BuildGreatTree(map.Plot({-40, 24}, 0, 9), Canopy[1], giants);
    map.StrewCrags(Gorge, 140);
    map.Strew({.center = Gorge, .radius = 150, .innerRadius = 30, .count = 420, .room = 3.2f, .scale = {0.8f, 1.4f}},
              [](const Site& site, RandomSource& random) {
                  if (random.Chance(0.45f)) {
                      BuildPalm(site, random.Pick(Canopy).Shaded(1.15f), random);
                  } else {
                      BuildBroadleaf(site, random.Pick(Canopy), random);
                  }
              });
    // Begins at 140, inside the nearer trees' reach of 150, so that no bare ring shows between the
    // detailed trees and the simple ones.
    map.Strew(
        {.center = Gorge, .radius = 420, .innerRadius = 140, .count = 2600, .scale = {1, 1.6f}, .clumps = 40},
        [](const Site& site, RandomSource& random) { BuildDistantTree(site, random.Pick(Canopy), false, random); });
    // A standalone headset draws one fern and one clump of leaves in three.
    int undergrowth = 0;
    map.Strew({.center = Gorge, .radius = 120, .count = 520, .room = 1.2f},
              [&](const Site& site, RandomSource& random) {
                  // Sites 0, 3, 6 and so on are kept everywhere and the two after each are for
                  // desktop only. The random draws below are made either way, so the choice of
                  // plants doesn't depend on this.
                  const Site& where = undergrowth++ % 3 == 0 ? site : site.DesktopOnly();
                  if (random.Chance(0.5f)) {
                      BuildFern(where, Moss, random);
                  } else {
                      BuildBigLeaves(where, random.Pick(Canopy).Shaded(1.2f), random);
                  }
              });
    map.Strew({.center = Gorge, .radius = 110, .count = 160, .room = 1.2f},
              [](const Site& site, RandomSource& random) { BuildBush(site, random.Pick(Canopy), random); });
    map.Strew({.center = Gorge, .radius = 120, .innerRadius = 20, .count = 90, .room = 2, .scale = {0.5f, 1.2f}},
              [](const Site& site, RandomSource& random) { BuildRocks(site, Limestone, random); });
    // Creepers hang over the faces of the gorge.
    map.Strew({.center = Gorge, .radius = 150, .count = 140, .scale = {0.8f, 1.3f}, .isOnCliffs = true},
              [](const Site& site, RandomSource& random) {
                  // Starts 5 above the site, so that the creepers have a height to hang from.
                  BuildCreepers(site.At({0, 5, 0}), 4, 7, random.Pick(Canopy), random);
              });
    // Centred on the pool. The limit of -0.9 is 0.7 above the water, which keeps the reeds to the
    // shallows and the bank.
    map.Strew({.center = {-54, 56}, .radius = 14, .count = 300, .highest = -0.9f},
              [](const Site& site, RandomSource&) { BuildReeds(site); });
    map.StrewMeadow(Gorge, 70, std::array{Color::Hex(0xF05A8A), Color::Hex(0xF6C640), Palette::Snow});
}

} // namespace

const World& AncientTempleWorld() {
    // The lambda runs on the first call only, and later callers get the same world. The reference
    // stays valid until the program ends.
    static const World world = [] {
        WorldBuilder map(JungleGorge(), Builders);
        BuildPrecinct(map);
        BuildRuins(map);
        PlantJungle(map);
        return map.Finish(SteamingNoon);
    }();
    return world;
}

} // namespace Halvesk
