/*
 * Builds a whole castle map in one go: a valley with roads climbing to a gatehouse, the castle and
 * its platforms, dragon routes, farms, a siege tower, planting and artillery. One builder passes
 * through all the steps and gathers their work, so their order counts: what takes up ground comes
 * before the trees and rocks, and finishing comes last. Later steps refer to roads and platforms
 * by their position in the lists that earlier ones filled. The finished world is made on first use
 * and then shared by reference.
 */
#include "content/models/world/Fortifications.h"
#include "content/models/world/Houses.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/scenes/maps/Worlds.h"

namespace Halvesk {
namespace {

// The ground and the roads through the gate follow this level. The platforms, the scoreboard and
// the dragons' routes have their heights written out as numbers, so they must be changed by hand
// along with it.
constexpr float CastleLevel = 12;
// Used for both runs of wall and for the height of the siege tower's door, which keeps the two in
// step.
constexpr float WallHeight = 11;
constexpr Vector2 Hillside{0, 48};
constexpr Color Granite = Color::Hex(0x8D9099);

constexpr BuildingStyle Fortress{.stone = Color::Hex(0xB2AEA6), .dressedStone = Color::Hex(0xD0CBC0)};
constexpr BuildingStyle Village{.roof = Palette::RoofTile};
constexpr BuildingStyle Farm{.roof = Color::Hex(0xC9A352)};

constexpr AtmosphereSettings MountainMorning{.toSun = {0.75f, 0.62f, 0.18f},
                                             .sunColor = Color::Hex(0xFFF4E0),
                                             .sunIntensity = 1,
                                             .skyLight = Color::Hex(0xA0B0CE),
                                             .groundLight = Color::Hex(0x969480),
                                             .zenithColor = Color::Hex(0x3678D2),
                                             .horizonColor = Color::Hex(0xBCD6EE),
                                             .cloudCover = 0.5f,
                                             .fogStart = 70,
                                             .fogDensity = 0.0011f,
                                             .shadowCenter = {0, 10, 40},
                                             .shadowRadius = 135};

float ValleyHeight(float x, float z) {
    // This is the distance to a block that spans x -45 to 45 and runs back without end from z 22,
    // so it is 0 on the castle's ground and behind it. The ground falls from 12 to 0 over the next
    // 75: at {90, 82} the parts are 45 and 60, which make exactly 75. From z 110 to 190 it sinks
    // by 14 more.
    const float fromCastle = std::hypot(std::max(std::abs(x) - 45, 0.0f), std::max(z - 22, 0.0f));
    return SmoothStep(CastleLevel, 0, fromCastle / 75) + SmoothStep(0, -14, (z - 110) / 80);
}

// The named points are shared, so roads that fork or join meet at exactly the same place; move the
// name and all its roads follow. Both outer roads lead to the market, the second by way of the
// mill fork, and three ways climb from there to the forecourt, where a single road goes on through
// the gate. The order of the roads matters as well, because the flank is marked by number.
Landscape Valley() {
    const Vector3 market{-5, 1, 90};
    const Vector3 millFork{38, 1, 93};
    const Vector3 bend{-4, 4.5f, 67};
    const Vector3 forecourt{0, 11.3f, 30};
    return {.center = Hillside,
            .baseHeight = ValleyHeight,
            .hills = {{{-68, 80}, 24, 19, 0.45f},
                      {{72, 84}, 24, 17, 0.45f},
                      {{0, -62}, 46, 9, 0.7f},
                      {{10, 235}, 120, -26, 0.5f},
                      {{-10, 370}, 130, -30, 0.3f},
                      {{-135, 20}, 70, 34, 0.2f},
                      {{140, 10}, 70, 30, 0.2f}},
            .mountains = {.start = 250, .height = 290, .snowLine = 125},
            .roads = {{{-92, 1, 92}, {-80, 0, 103}, {-62, 0, 106}, {-42, 0.5f, 99}, {-22, 0.8f, 98}, market},
                      {{98, 1, 92}, {87, 0, 106}, {68, 0, 111}, {50, 0.5f, 105}, millFork},
                      {millFork, {18, 0.8f, 98}, market},
                      {millFork, {42, 4, 72}, {36, 7.3f, 54}, {18, 9.8f, 43}, forecourt},
                      {market, {-6, 2.6f, 79}, bend},
                      {bend, {-22, 6, 62}, {-30, 8, 51}, {-16, 10, 41}, forecourt},
                      {bend, {6, 7, 56}, {2, 9.6f, 43}, forecourt},
                      {forecourt, {0, CastleLevel, 16}, {0, CastleLevel, 0}, {0, CastleLevel, -14}}},
            .lanes = {{market, {-2, -0.5f, 112}, {6, -4, 132}},
                      {{0, CastleLevel, -14}, {0, 16.5f, -28}, {0, CastleLevel + 9, -42}}},
            .waterLevel = -15,
            .colors = {.grass = Color::Hex(0x7CAA52),
                       .otherGrass = Color::Hex(0x4F8A4C),
                       .road = Color::Hex(0xB59E7C),
                       .rock = Granite,
                       .shore = Color::Hex(0xB4AE98),
                       .water = Color::Hex(0x2A72B0)},
            .seed = 11};
}

void BuildCastle(WorldBuilder& map) {
    map.AddGate({0, 0});
    // The two runs stop at the gatehouse's half span on either side, which leaves the opening for
    // it. The corners at {-42, 28} and {40, 26} get no tower below, as platforms 2 and 3 stand
    // there.
    map.AddWall({{-62, -40}, {-62, -4}, {-42, 28}, {-30, 2}, {-Gatehouse::HalfSpan, 0}}, WallHeight);
    map.AddWall({{Gatehouse::HalfSpan, 0}, {30, 2}, {40, 26}, {62, -4}, {62, -40}}, WallHeight);
    for (const Vector2& place : {Vector2{-62, -4}, {62, -4}, {-62, -40}, {62, -40}, {-30, 2}, {30, 2}}) {
        BuildTower(map.Plot(place, 0, 8), Fortress, 4.2f, 21);
    }
    // The tall tower and the fire are placed in the keep's own frame, so they move and turn with
    // it.
    const Site keep = map.Plot({0, -56}, 0, 26);
    BuildKeep(keep, Fortress, {30, 30, 24});
    BuildTower(keep.At({-6, 0, -18}), Fortress, 6, 56);
    map.AddFire(keep.WorldPoint({0, 34, 10}));
    for (const Vector2& place : {Vector2{-20, -18}, {21, -20}, {-42, -22}, {43, -24}}) {
        // Houses west of the middle turn to 70 and those east of it to -70, so both rows look
        // inwards and towards the gate.
        const Site site = map.Plot(place, place.x < 0 ? 70 : -70, 10);
        BuildHouse(site, Village, 2);
        map.AddFire(site.WorldPoint({0, 16, 0}));
    }

    // The order of these calls numbers the platforms from 0. The dragons' blasts, the catapults,
    // the ballista and the cannon name them by that number, so a new platform belongs at the end,
    // or those numbers must change too.
    map.AddPlatform({-14, 19.5f, 24}, 14, Support::Stone, 3.6f);
    map.AddPlatform({15, 24, 20}, -5, Support::Stone, 3.2f);
    map.AddPlatform({-42, 26, 28}, 50, Support::Stone);
    map.AddPlatform({40, 27.5f, 26}, -40, Support::Stone);
    map.AddPlatform({21, 18, 62}, -20, Support::Timber);
    map.AddPlatform({-24, 15, 79}, 20, Support::Timber);
    map.AddPlatform({16, 15, 112}, 190, Support::Stone);
    map.AddScoreboard({-22, 22.5f, 15});
    // Counted from 0 in the valley's list of roads, this is the one from the mill fork by {42, 4,
    // 72} to the forecourt.
    map.MarkFlank(3); // The climb from the mill.

    for (const Vector2& place : {Vector2{-6, 12}, {6, 12}, {7.5f, 27}, {-13, 54}, {3, 76}}) {
        BuildLampPost(map.Plot(place, 0, 1), Fortress);
    }
    // The stakes point away from the gate.
    for (const Vector2& place : {Vector2{-22, 32}, {17, 31}, {-9, 49}, {28, 38}, {-37, 39}, {17, 53}}) {
        // The gate is at the origin, so a place's own direction from there is the way its stakes
        // point. Yaw 0 looks along Z and grows towards X, hence x comes first: {-22, 32} gives
        // about -34.5 degrees.
        BuildStakes(map.Plot(place, Degrees(std::atan2(place.x, place.y)), 3.5f));
    }
    BuildSupplies(map.Plot({-19, 7}, 0, 3));
    BuildArcheryButt(map.Plot({24, 10}, -30, 2));
}

/// Dragons come over the valley's hills on either side, burn the platforms of their wall as they pass it, swing in
/// before the gatehouse to burn the gate, and climb away over the keep. A dying one turns west for the far hills.
void BuildDragonSkyways(WorldBuilder& map) {
    // Both routes end with these points, so the two sides fly the same way from the gatehouse on.
    const std::vector<Vector3> pastTheGate{{0, 29, 52}, {0, 28, 34}, {0, 45, 12}, {0, 88, -70}, {0, 92, -190}};
    const auto route = [&](std::vector<Vector3> points) {
        points.insert(points.end(), pastTheGate.begin(), pastTheGate.end());
        return RoadLayout{std::move(points)};
    };
    // The zones are tied to the routes and have to move with them. Each roar zone is the second
    // point of its route, each fire zone lies about midway between the third and fourth, and the
    // castle zone lies on the shared part between z 52 and 34. Fire zones are listed west first,
    // like the routes, and the inner braces of their blasts hold platform numbers.
    map.AddDragons({
        .routes = {route({{-160, 60, 190}, {-110, 50, 130}, {-70, 42, 84}, {-44, 37, 66}, {-18, 32, 60}}),
                   route({{170, 62, 200}, {115, 50, 135}, {72, 42, 84}, {46, 37, 66}, {18, 32, 60}})},
        .deathRoute = {{{-95, 55, 45}, {-170, 68, 70}, {-235, 76, 90}}},
        .castleZone = {0, 29, 42},
        // The platforms on the walls, the farther first; then the one by the gate on that side.
        .fireZones = {{.center = {-57, 40, 75}, .blasts = {{0.3f, {2}}, {0.5f, {0}}}},
                      {.center = {59, 40, 75}, .blasts = {{0.3f, {3}}, {0.5f, {1}}}}},
        .roarZones = {{-110, 50, 130}, {115, 50, 135}},
    });
}

void BuildValleyFarms(WorldBuilder& map) {
    BuildHouse(map.Plot({-19, 114}, 160, 10), Village, 2);
    BuildHouse(map.Plot({-38, 117}, 190, 10), Farm, 1);
    BuildHouse(map.Plot({34, 119}, 210, 10), Village, 1);
    BuildHouse(map.Plot({-14, 136}, 100, 10), Farm, 1);
    // The eagle's perch is set on this house's ridge with fixed numbers, so moving the house or
    // changing the ground under it means setting the perch anew.
    BuildHouse(map.Plot({-52, 56}, 80, 10), Farm, 1);
    // The windmill and the tower after it stand on the two hills that the valley raises at {72,
    // 84} and {-68, 80}.
    BuildWindmill(map.Plot({72, 83}, -140, 14), Village);
    BuildTower(map.Plot({-68, 80}, 0, 9), Fortress, 3.4f, 17);
    BuildWell(map.Plot({6, 104}, 20, 4), Village);
    BuildMarketStall(map.Plot({-29, 108}, 185, 5), Palette::Red);
    BuildCart(map.Plot({-34, 88}, 60, 4));
    BuildSupplies(map.Plot({26, 106}, 40, 3));

    const Vector2 field{19, 80};
    map.Plot(field, 0, 12);
    map.Strew({.center = field, .radius = 12, .count = 380, .scale = {0.85f, 1.1f}, .roadMargin = 7},
              [](const Site& site, RandomSource&) { BuildWheat(site); });
    map.AddFence({{10, 69}, {4, 78}, {5, 86}, {16, 91}, {30, 88}, {34, 78}, {31, 68}});
    map.AddFence({{-12, 72}, {-13, 84}, {-24, 91}});
    for (const Vector2& place : {Vector2{-34, 73}, {-41, 79}, {53, 56}}) {
        BuildHaystack(map.Plot(place, 0, 4));
    }
}

/// The attackers' tower rolls up the slope to the west wall, clear of the road and of the platforms' view of it. Its
/// way is kept free of trees; it sets off above the steep bank at the way's far end, which no tower could climb.
SiegeTowerLayout PlaceSiegeTower(WorldBuilder& map) {
    // Out from the middle of the wall between the west towers, clear of its buttresses by half the tower.
    constexpr float Battlement = 2.4f;
    constexpr float Roll = 15;
    // The wall from {-62, -4} to {-42, 28} runs along {20, 32}, and {-32, 20} is square to that.
    // Dividing by its length gives a direction of length 1, so the factors below are true
    // distances. If the wall's corners move, this direction and the middle at {-52, 12} must be
    // worked out again.
    const Vector2 outwards = Vector2{-32, 20} / std::hypot(32.0f, 20.0f);
    const Vector2 wall{-52, 12};
    const Vector2 destination = wall + outwards * 6.5f;
    const Vector2 wayEnd = destination + outwards * 28.0f;
    const Vector2 start = destination + outwards * Roll;
    // Five plots of radius 5 stand 7 apart along the 28 of the way, so they overlap and leave no
    // gap for a tree. The tower itself starts only 15 out.
    for (int step = 0; step <= 4; ++step) {
        map.Plot(wayEnd + (destination - wayEnd) * (static_cast<float>(step) / 4), 0, 5);
    }
    const float yaw = Degrees(std::atan2(destination.x - start.x, destination.y - start.y));
    // The tower faces the wall from start to end, at a yaw of about 122 degrees. The door is
    // measured from the ground where the tower stops: on level ground it would be 11 + 2.4 = 13.4
    // up, and whatever the ground drops from the wall to there is added.
    return {.start = {map.Ground(start), Euler(0, yaw, 0)},
            .destination = {map.Ground(destination), Euler(0, yaw, 0)},
            .doorHeight = map.Ground(wall).y + WallHeight + Battlement - map.Ground(destination).y};
}

void PlantValley(WorldBuilder& map) {
    map.StrewCrags(Hillside, 100);
    // The full trees begin 56 from the hillside's middle, which keeps them off the ground before
    // the gate, 48 away. They end at 120, just where the distant trees take over, so the rings
    // neither overlap nor leave a bare band.
    map.Strew({.center = Hillside,
               .radius = 120,
               .innerRadius = 56,
               .count = 400,
               .room = 3.2f,
               .scale = {0.75f, 1.5f},
               .lowest = -1},
              [](const Site& site, RandomSource& random) {
                  // Drawn once and used twice, so that the shape of the tree and its leaf colour
                  // always agree.
                  const bool isPine = random.Chance(0.85f);
                  (isPine ? BuildPine : BuildBroadleaf)(site, isPine ? Palette::Pine : Palette::Leaf, random);
              });
    map.Strew({.center = Hillside,
               .radius = 480,
               .innerRadius = 120,
               .count = 4000,
               .scale = {0.8f, 1.4f},
               .highest = 90,
               .clumps = 70},
              [](const Site& site, RandomSource& random) { BuildDistantTree(site, Palette::Pine, true, random); });
    map.Strew({.center = Hillside, .radius = 110, .count = 260, .room = 2, .scale = {0.5f, 1.7f}},
              [](const Site& site, RandomSource& random) { BuildRocks(site, Granite, random); });
    map.Strew({.center = Hillside, .radius = 90, .count = 220, .room = 1.2f},
              [](const Site& site, RandomSource& random) { BuildBush(site, Palette::Leaf, random); });
    map.StrewMeadow(Hillside, 62, std::array{Palette::Snow, Color::Hex(0xE0483A), Color::Hex(0x6C8CF0)});
}

} // namespace

const World& HumanCastleWorld() {
    static const World world = [] {
        WorldBuilder map(Valley(), Fortress);
        BuildCastle(map);
        BuildDragonSkyways(map);
        BuildValleyFarms(map);
        // This has to come before the planting, which would otherwise strew trees on the tower's
        // way. The result is kept until the finished layout can take it.
        const SiegeTowerLayout tower = PlaceSiegeTower(map);
        PlantValley(map);
        // The layout exists only from here on, so the artillery and the perch are filled in
        // afterwards. The catapults' target is the last point before the forecourt on the straight
        // climb from the bend, and has to follow if that road is moved.
        World built = map.Finish(MountainMorning);
        // Beside the platform to the right of the gate, throwing at the road where it comes in to the gate.
        built.layout.catapultBatteries = {
            {.platform = 1, .catapults = {{-6.5f, 0, 0.5f}, {6.5f, 0, 0.5f}}, .target = {2, 9.6f, 43}}};
        // The ballista on the west wall covers the climb from the market; the cannon on the east wall sweeps the
        // forecourt, where every road comes in, and leaves the catapults' platform to them.
        built.layout.artillery = {.ballistaPlatform = 2,
                                  .cannonPlatform = 3,
                                  .cannonBearing = -42,
                                  .torchBearing = 45,
                                  .cannonTarget = {4, 11.3f, 31},
                                  .siegeTower = tower};
        // On the ridge of the farmhouse below the west wall, looking out over the valley.
        built.layout.eaglePerch = Pose{{-52, 19.53f, 56}, Euler(0, -30, 0)};
        return built;
    }();
    return world;
}

} // namespace Halvesk
