/*
 * Builds a deathmatch arena on a hill: a ruined square fort round a central keep, with platforms
 * at its corners, down the slopes and at the foot. The terrain description and stone style start a
 * WorldBuilder, and the platform, fort and planting steps then add to that same builder in turn.
 * The builder finally yields a layout and evening-lit scenery, kept together as one world for the
 * rest of the program.
 */
#include "content/models/world/BuildingParts.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/models/world/Ruins.h"
#include "content/scenes/maps/Worlds.h"

namespace Halvesk {
namespace {

/// The level top of the hill, inside the fort's walls.
constexpr float FortSummit = 10;
// Walls, arch and corner platforms move with this value, but the rubble, columns and planting
// radii are plain numbers and stay where they are.
constexpr float FortHalfSide = 21;
constexpr float FortWallHeight = 6;
constexpr Color FortGrass = Color::Hex(0xB7A457);
constexpr std::array EveningLeaves{Color::Hex(0xC8702E), Color::Hex(0xA4452A), Color::Hex(0x8C8A3A),
                                   Color::Hex(0xD69A3A), Color::Hex(0x6D7E34)};

// Fields left out here, such as plaster, keep the defaults of BuildingStyle.
constexpr BuildingStyle FortStone{.stone = Color::Hex(0xB59E84),
                                  .dressedStone = Color::Hex(0xCDB89A),
                                  .timber = Color::Hex(0x5A3E2A),
                                  .planks = Color::Hex(0x8E6A48),
                                  .roof = Color::Hex(0x6E4E3A),
                                  .banner = Color::Hex(0x7A2A22)};

// The sun stands about 14 degrees above the horizon. The shadow centre's height of 10 matches
// FortSummit but does not follow it.
constexpr AtmosphereSettings FortEvening{.toSun = {-0.86f, 0.24f, 0.44f},
                                         .sunColor = Color::Hex(0xFFB878),
                                         .sunIntensity = 1.1f,
                                         .skyLight = Color::Hex(0x9C8CA8),
                                         .groundLight = Color::Hex(0xA07A58),
                                         .zenithColor = Color::Hex(0x4A5E9A),
                                         .horizonColor = Color::Hex(0xF4A870),
                                         .cloudColor = Color::Hex(0xFFC8A0),
                                         .cloudCover = 0.55f,
                                         .fogStart = 70,
                                         .fogDensity = 0.0016f,
                                         .shadowCenter = {0, 10, 0},
                                         .shadowRadius = 95};

// The lane's first two points follow FortSummit, while the lower two are fixed at 4 and 0.3, so
// raising the summit steepens the stretch between z = -30 and z = -52.
Landscape HillCountry() {
    return {.center = {0, 0},
            .roughness = 0.5f,
            .hills = {{{0, 0}, 70, FortSummit, 0.45f},
                      {{-120, 60}, 50, 18, 0.2f},
                      {{110, 90}, 55, 22, 0.2f},
                      {{90, -120}, 60, 16, 0.3f},
                      {{-100, -110}, 45, 12}},
            .mountains = {.start = 230, .height = 150},
            .lanes = {{{0, FortSummit, -8}, {0, FortSummit, -30}, {2, 4, -52}, {0, 0.3f, -76}}},
            .colors = {.grass = FortGrass,
                       .otherGrass = Color::Hex(0x8E9A48),
                       .road = Color::Hex(0xB89A6C),
                       .rock = Color::Hex(0x9C8470),
                       .shore = Color::Hex(0xA89070)},
            .seed = 17};
}

// Yaw 0 looks along +z, so negating both coordinates turns towards the origin: {-21, -21} gives 45
// degrees and {21, 21} gives -135.
float FacingFort(const Vector2& place) {
    return Degrees(std::atan2(-place.x, -place.y));
}

void PlacePlatforms(WorldBuilder& map) {
    struct Stand {
        Vector2 place;
        // Measured from the ground at the place, not from sea level, so a stand keeps its height
        // when the hill changes.
        float height;
        Support support;
    };
    const Stand stands[] = {
        // The corner towers of the fort, two whole and two rebuilt in timber.
        {{-FortHalfSide, -FortHalfSide}, 11, Support::Ruin},
        {{FortHalfSide, FortHalfSide}, 11, Support::Ruin},
        {{FortHalfSide, -FortHalfSide}, 5.5f, Support::Timber},
        {{-FortHalfSide, FortHalfSide}, 5.5f, Support::Timber},
        // Half way down, behind the outworks.
        {{-44, -4}, 5, Support::Ruin},
        {{44, 4}, 5, Support::Ruin},
        {{6, -46}, 5, Support::Timber},
        {{-6, 46}, 5, Support::Timber},
        // At the foot of the hill.
        {{-47, -46}, 4, Support::Timber},
        {{47, 46}, 4, Support::Timber},
        {{48, -44}, 4, Support::Timber},
        {{-48, 44}, 4, Support::Timber},
    };
    for (const Stand& stand : stands) {
        map.AddRespawnPlatform(map.Ground(stand.place) + Axis::Up * stand.height, FacingFort(stand.place),
                               stand.support);
    }
    // Yaw 0 already faces the fort from z = -80, just past the lane's lower end.
    map.AddWaitingArea(map.Ground({0, -80}) + Axis::Up * 1.2f, 0, Support::Timber);
}

void BuildFort(WorldBuilder& map) {
    // One seeded source feeds the pieces in turn, so adding or reordering a piece that draws from
    // it changes the look of those built later.
    RandomSource random(5);
    const float side = FortHalfSide;
    // Each wall has a breach in its middle, where the gate or the ramparts fell.
    const auto wall = [&](const Vector2& from, const Vector2& to) {
        const Vector2 along = to - from;
        // A wall runs along its site's local x axis, hence the 90 degrees taken off: from {-18,
        // -21} to {-5, -21} atan2 gives 90, so yaw is 0 and the length 13.
        const float yaw = Degrees(std::atan2(along.x, along.y)) - 90;
        BuildRuinedWall(map.Plot((from + to) * 0.5f, yaw, Length(along) / 2), FortStone, Length(along), FortWallHeight,
                        random);
    };
    const float gap = 5;
    // Walls stop 3 short of the corners, at 18, leaving room for the corner platforms.
    const float corner = side - 3;
    for (const float sign : {-1.0f, 1.0f}) {
        wall({-corner, sign * side}, {-gap, sign * side});
        wall({gap, sign * side}, {corner, sign * side});
        // The breaches on the x sides are wider: 18 across, against 10 on the z sides.
        wall({sign * side, -corner}, {sign * side, -gap - 4});
        wall({sign * side, gap + 4}, {sign * side, corner});
    }
    // Stands in the breach at z = -21, where the lane passes through at x = 0.
    BuildRuinedArch(map.Plot({0, -side}, 0, 4), FortStone, 7, 6);

    // The keep in the middle, which nobody sees across.
    BuildRuinedTower(map.Plot({0, 0}, 200, 8), FortStone, 6.5f, 15, random);
    for (const Vector2& place : {Vector2{-9, -11}, {10, -9}, {-11, 8}, {9, 12}, {-3, 15}}) {
        BuildBrokenColumn(map.Plot(place, 0, 2), FortStone, random.Range(3.0f, 5.5f), random);
    }
    for (const Vector2& place : {Vector2{-14, 2}, {14, -3}, {4, -16}, {-6, -27}, {28, 6}, {-28, -8}, {8, 29}}) {
        BuildRubble(map.Plot(place, random.Range(0.0f, 360.0f), 2.5f), FortStone, random);
    }

    // Outworks on the slopes: what is left of a lower ring of walls.
    for (const float angle : {20.0f, 70.0f, 110.0f, 160.0f, 200.0f, 250.0f, 290.0f, 340.0f}) {
        const Vector3 middle = Around(angle, 36);
        const Vector2 place{middle.x, middle.z};
        BuildRuinedWall(map.Plot(place, angle + 90, 5), FortStone, 9, 4.5f, random);
    }
    for (const Vector2& place : {Vector2{-6, -36}, {-30, 26}}) {
        BuildCampfire(map.Plot(place, 0, 3));
    }
}

void PlantHillside(WorldBuilder& map) {
    map.StrewCrags({0, 0}, 80);
    map.Strew({.center = {0, 0}, .radius = 130, .innerRadius = 62, .count = 260, .room = 4, .scale = {0.8f, 1.4f}},
              [](const Site& site, RandomSource& random) {
                  // Both builders must share one signature for this choice to compile.
                  const auto build = random.Chance(0.3f) ? BuildBirch : BuildBroadleaf;
                  build(site, random.Pick(EveningLeaves), random);
              });
    // Simpler distant trees take over at 130, exactly where the detailed ring ends.
    map.Strew({.center = {0, 0}, .radius = 300, .innerRadius = 130, .count = 900, .scale = {1, 1.7f}, .clumps = 40},
              [](const Site& site, RandomSource& random) {
                  // The one draw settles both colour and shape, so a pine never gets autumn
                  // leaves.
                  const bool isPine = random.Chance(0.3f);
                  BuildDistantTree(site, isPine ? Palette::Pine : random.Pick(EveningLeaves), isPine, random);
              });
    map.Strew({.center = {0, 0}, .radius = 70, .count = 200, .room = 1.2f},
              [](const Site& site, RandomSource& random) { BuildBush(site, random.Pick(EveningLeaves), random); });
    map.Strew({.center = {0, 0}, .radius = 75, .innerRadius = 26, .count = 90, .room = 2, .scale = {0.6f, 1.4f}},
              [](const Site& site, RandomSource& random) { BuildRocks(site, FortStone.stone, random); });
    map.StrewMeadow({0, 0}, 70, std::array{Color::Hex(0xE8C84A), Color::Hex(0xC05A8A)});
}

} // namespace

// Built on the first call only; later calls return the same object.
const DeathMatchWorld& DeathMatchMapWorld() {
    static const DeathMatchWorld world = [] {
        WorldBuilder map(HillCountry(), FortStone);
        PlacePlatforms(map);
        BuildFort(map);
        PlantHillside(map);
        // Braces evaluate left to right, so the layout is taken before the scenery is finished.
        return DeathMatchWorld{map.DeathMatchLayout(), map.FinishScenery(FortEvening)};
    }();
    return world;
}

} // namespace Halvesk
