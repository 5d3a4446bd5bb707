/*
 * Builds a map of a castle beside a lake and keeps one finished copy for every caller. The
 * landscape description sets the ground, roads, moat and water first; the builder steps then add
 * walls, lookouts, shore and village, and finally the scattered plants, all through one shared
 * WorldBuilder. Places on the plane are given as x and z, with the gate at the origin and the
 * attackers' side towards positive z. Several settings refer to roads and platforms by their place
 * in the lists, so the order in which those are added is part of the data.
 */
#include "content/models/world/Fortifications.h"
#include "content/models/world/Houses.h"
#include "content/models/world/Lakeside.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/scenes/maps/Worlds.h"

namespace Halvesk {
namespace {

// Ground height at the gate and the foot of the bridge. Gate roads, flight paths and the lookouts
// nearest the gate are written relative to it, but the outer lookouts and the lower road points
// are plain heights, so a change here doesn't carry them along.
constexpr float LakeCastleLevel = 4;
// The shore pieces and the boathouse follow this level. The moat bed at -3 and the height limits
// for scattering plants are plain numbers that assume water at 0, so they need adjusting together
// with it.
constexpr float LakeCastleWater = 0;
// Centre of the landscape and of most of the scattering. It lies out in front of the gate, where
// the roads run, not on the castle itself.
constexpr Vector2 CastleShore{10, 55};
/// The middle of the lake, east of the castle and round behind it.
constexpr Vector2 CastleMere{82, 20};
/// The moat runs across the front of the gate, this far out, and into the lake.
constexpr float LakeCastleMoatZ = 10;
constexpr Color LakeCastleLimestone = Color::Hex(0x9C9A92);

// Also passed to the WorldBuilder as the style of the whole map, so a change here reaches more
// than the buildings that name it below.
constexpr BuildingStyle LakeCastleStone{.stone = Color::Hex(0xA7A499),
                                        .dressedStone = Color::Hex(0xCFC9B8),
                                        .plaster = Color::Hex(0xE6DCC6),
                                        .timber = Color::Hex(0x4A3426),
                                        .planks = Color::Hex(0x9C7650),
                                        .roof = Color::Hex(0x3D4E6E),
                                        .banner = Color::Hex(0x2B4C9A),
                                        .ornament = Color::Hex(0xE8C04A)};
// Fields not named here keep the defaults of BuildingStyle; they don't come from the castle's
// style.
constexpr BuildingStyle LakeFishers{.plaster = Color::Hex(0xDCD6C4), .roof = Color::Hex(0x6E5444)};

// The components of toSun square and add up to about 1, so it is close to unit length; keep that
// when turning the sun.
constexpr AtmosphereSettings LakeAfternoon{.toSun = {-0.55f, 0.58f, 0.6f},
                                           .sunColor = Color::Hex(0xFFF0D8),
                                           .sunIntensity = 1.05f,
                                           .skyLight = Color::Hex(0x96AACA),
                                           .groundLight = Color::Hex(0x7E8670),
                                           .zenithColor = Color::Hex(0x3C6CB4),
                                           .horizonColor = Color::Hex(0xD4E0E8),
                                           .cloudColor = Color::Hex(0xF4F2EE),
                                           .cloudCover = 0.62f,
                                           .fogStart = 80,
                                           .fogDensity = 0.0012f,
                                           .shadowCenter = {0, 4, 45},
                                           .shadowRadius = 135};

// Height before hills, roads and rivers are applied. The ground is level at 4 under the castle and
// eases down to 2.2 over the next 40 units.
float LakeCastleHeight(float x, float z) {
    // Distance from a strip 60 wide that reaches back without end from z = 4. Clamping each axis
    // at 0 keeps the strip flat and rounds its front corners. At x = 0, z = 24 the distance is 20,
    // so the blend is half way and the height is 3.1.
    const float fromCastle = std::hypot(std::max(std::abs(x) - 30, 0.0f), std::max(z - 4, 0.0f));
    return SmoothStep(LakeCastleLevel, 2.2f, fromCastle / 40);
}

// Road 5 is named by number in MarkFlank, so new roads belong at the end of the list. A hill with
// a negative height digs a hollow: the first entry makes the lake, and the islet rises about 31
// units from its middle. The moat's last point also lies inside that hollow, which joins the two
// waters.
Landscape LakeCastleShore() {
    // The junctions are named once and reused as road ends, so that roads meeting there share
    // exactly the same point. Moving one moves each road that touches it.
    const Vector3 westFork{-30, 2.2f, 72};
    const Vector3 northFork{8, 2.2f, 100};
    // The last road starts here, and it is the only one that leads on to the gate.
    const Vector3 bridgeFoot{0, LakeCastleLevel, 30};
    return {.center = CastleShore,
            .baseHeight = LakeCastleHeight,
            .roughness = 0.5f,
            .hills = {{CastleMere, 58, -11, 0.45f},
                      {{62, 44}, 9, 13, 0.35f}, // The islet of the lookout.
                      {{-72, 84}, 26, 20, 0.4f},
                      {{-20, 150}, 36, 24, 0.45f},
                      {{62, 152}, 30, 22, 0.4f},
                      {{-52, 116}, 16, 16, 0.3f},
                      {{40, 160}, 30, 24, 0.4f},
                      {{106, 124}, 28, 26, 0.4f},
                      {{98, 140}, 16, 18, 0.3f},
                      {{150, 160}, 36, 24, 0.4f},
                      {{-110, 20}, 60, 30, 0.25f},
                      {{-30, -90}, 60, 16, 0.3f}},
            .mountains = {.start = 240, .height = 220, .snowLine = 150},
            .roads = {{{-96, 2, 98}, {-80, 2, 106}, {-58, 2, 102}, {-42, 2.2f, 88}, westFork},
                      {{124, 2, 167}, {100, 2, 166}, {76, 2, 150}, {58, 2.2f, 126}, {32, 2.2f, 108}, northFork},
                      {northFork, {-6, 2.2f, 92}, {-20, 2.2f, 82}, westFork},
                      {northFork, {14, 2.2f, 82}, {16, 2.4f, 64}, {12, 3, 48}, {5, 3.6f, 38}, bridgeFoot},
                      {westFork, {-24, 2.4f, 58}, {-14, 3, 46}, {-6, 3.6f, 37}, bridgeFoot},
                      {westFork, {-46, 2.4f, 58}, {-44, 3.2f, 42}, {-24, LakeCastleLevel, 34}, bridgeFoot},
                      {bridgeFoot,
                       {0, LakeCastleLevel, 21},
                       {0, LakeCastleLevel, LakeCastleMoatZ},
                       {0, LakeCastleLevel, 0},
                       {0, LakeCastleLevel, -14}}},
            .lanes = {{{0, LakeCastleLevel, -14}, {2, LakeCastleLevel, -30}, {0, LakeCastleLevel + 2, -44}}},
            .rivers = {{{-70, -3, LakeCastleMoatZ - 2},
                        {-30, -3, LakeCastleMoatZ},
                        {0, -3, LakeCastleMoatZ},
                        {30, -3, LakeCastleMoatZ},
                        {52, -3, LakeCastleMoatZ + 6}}},
            .riverHalfWidth = 3.2f,
            .waterLevel = LakeCastleWater,
            .colors = {.grass = Color::Hex(0x6E9E4C),
                       .otherGrass = Color::Hex(0x587F44),
                       .road = Color::Hex(0xA8987C),
                       .rock = LakeCastleLimestone,
                       .shore = Color::Hex(0xB8B09A),
                       .water = Color::Hex(0x2E6C8E)},
            .seed = 23};
}

/// Flyers come in low over the lake and round the keep, and swoop through the gateway from the moat.
void BuildLakeCastleSkyways(WorldBuilder& map) {
    // Where the separate flight paths become one: 17 high and straight out from the gate, so that
    // the descent runs along x = 0.
    const Vector3 approach{0, LakeCastleLevel + 13, 34};
    // Drops from 17 to 9 by z = 2, holds 9 through the gate at z = 0, then climbs to 11 behind it.
    // The two equal heights on either side of the gate keep the flight level in the opening.
    const std::vector<Vector3> descent{approach,
                                       {0, LakeCastleLevel + 7, 12},
                                       {0, LakeCastleLevel + 5, 2},
                                       {0, LakeCastleLevel + 5, -6},
                                       {0, LakeCastleLevel + 7, -22}};
    // Takes its points by value because it appends the shared descent to them before handing them
    // on. A route passed in therefore ends just short of the approach point.
    const auto route = [&](std::vector<Vector3> points) {
        points.insert(points.end(), descent.begin(), descent.end());
        map.AddAirRoute(std::move(points));
    };
    route({{210, 40, 70}, {140, 32, 86}, {80, 26, 90}, {36, 22, 76}, {12, 20, 58}});
    // Starts behind the line of the gate, at z = -90, and swings wide round the east side to z =
    // 70, so that it too enters the gateway from the front.
    route({{170, 44, -90}, {130, 34, -20}, {96, 28, 40}, {50, 22, 70}, {14, 20, 60}});
    route({{-40, 48, 230}, {-20, 38, 160}, {-8, 28, 96}, {-4, 21, 60}});
}

void BuildLakeCastleWalls(WorldBuilder& map) {
    map.AddGate({0, 0});
    BuildDrawbridge(map.Everywhere().At({0, LakeCastleLevel, 2.6f}), LakeCastleStone, 14.4f, 10);
    // The two walls form one ring: this one ends at the gate's west side, and the next leaves from
    // its east side and runs round the back to the corner where this one began. The towers stand
    // on the same corner points, so move them together.
    map.AddWall({{-48, -56}, {-48, -16}, {-32, 3}, {-Gatehouse::HalfSpan, 0}}, 12);
    map.AddWall({{Gatehouse::HalfSpan, 0}, {32, 3}, {48, -16}, {48, -56}, {-48, -56}}, 12);
    for (const Vector2& place : {Vector2{-32, 3}, {32, 3}, {-48, -16}, {48, -16}, {-48, -56}, {48, -56}}) {
        BuildTower(map.Plot(place, 0, 8), LakeCastleStone, 4.6f, 23);
    }
    const Site keep = map.Plot({4, -34}, 0, 22);
    BuildKeep(keep, LakeCastleStone, {26, 24, 20});
    // Placed relative to the keep, at x = 12, z = -40 in the world, so it moves with the keep. It
    // stands within the keep's footprint and rises out of it.
    BuildTower(keep.At({8, 0, -6}), LakeCastleStone, 5.5f, 44);
    map.AddFire(keep.WorldPoint({0, 26, 0}));
    for (const Vector2& place : {Vector2{-30, -16}, {-28, -40}, {30, -14}}) {
        // Houses west of the middle are turned the opposite way to those east of it.
        const Site site = map.Plot(place, place.x < 0 ? 90 : -90, 9);
        BuildHouse(site, LakeCastleStone, 2);
        // The point is given in the house's own space, so the fire follows the house if its plot
        // is moved or turned.
        map.AddFire(site.WorldPoint({0, 15, 0}));
    }
    BuildWell(map.Plot({-14, -14}, 0, 3), LakeCastleStone);
    BuildSupplies(map.Plot({18, -12}, 30, 3));
}

void BuildLakeCastleLookouts(WorldBuilder& map) {
    // Platforms are numbered from 0 in the order of these calls, and CastleWorld uses 1, 2 and 4
    // for its catapults, ballista and cannon. Inserting or reordering one moves those weapons to
    // other lookouts.
    map.AddPlatform({-15, LakeCastleLevel + 8, 22}, 12, Support::Stone, 3.6f);
    map.AddPlatform({16, LakeCastleLevel + 11, 21}, -10, Support::Stone);
    map.AddPlatform({-52, LakeCastleLevel + 16, 22}, 40, Support::Stone);
    // No tree stands in the view of its ballista towards the gate.
    map.Plot({-40, 19}, 0, 7);
    map.AddPlatform({62, 16, 44}, -60, Support::Stone); // On the islet.
    map.AddPlatform({28, 12, 80}, -160, Support::Timber);
    map.AddPlatform({-30, 13, 94}, 140, Support::Timber);
    map.AddPlatform({-6, 14, 120}, 180, Support::Stone);
    map.AddScoreboard({-26, LakeCastleLevel + 10, 16});
    map.MarkFlank(5); // The west way round, under the walls.
    BuildLakeCastleSkyways(map);
}

void BuildLakeShoreAndVillage(WorldBuilder& map) {
    // The constant seed starts the shore from the same random sequence each time the map is built.
    RandomSource random(23);
    const Site& world = map.Everywhere();
    struct Strand {
        Vector2 place;
        float yaw;
        float length;
    };
    // The west shore of the lake, facing the water.
    for (const Strand& strand : {Strand{{22, 30}, 95, 18},
                                 {{28, 62}, 110, 22},
                                 {{46, 96}, 160, 26},
                                 {{80, 104}, 185, 24},
                                 {{112, 84}, 230, 22}}) {
        // The second component of a Vector2 place becomes world z. The height is the water level
        // and not that of the ground, so the strand sits at the waterline whatever the slope does.
        BuildLakeShore(world.At(Vector3{strand.place.x, LakeCastleWater, strand.place.y}, strand.yaw),
                       LakeCastleLimestone, strand.length, random);
    }
    BuildBoathouse(world.At({30, LakeCastleWater + 0.4f, 92}, 160), LakeCastleStone);
    for (const auto& [place, yaw] : {std::pair{Vector2{-52, 118}, 150.0f},
                                     {Vector2{-64, 66}, 80.0f},
                                     {Vector2{-26, 130}, 200.0f},
                                     {Vector2{40, 130}, 190.0f}}) {
        BuildHouse(map.Plot(place, yaw, 9), LakeFishers, 1);
    }
    BuildWindmill(map.Plot({-62, 36}, 60, 12), LakeFishers);
    // What stands about the fields keeps clear of the roads.
    const auto offRoad = [&](const Vector2& place, float room) {
        // The room is counted from the road's edge, not from its middle. A place that fails is
        // skipped without any message, so a prop can vanish when a road is moved.
        return map.Land().At(place).roadDistance >= Landscape::RoadHalfWidth + room;
    };
    for (const auto& [place, yaw] : {std::pair{Vector2{-4, 72}, 20.0f}, {Vector2{-54, 84}, 0.0f}}) {
        // The x test picks the prop: the place at -54 gets the haystack and the one at -4 the
        // cart.
        if (offRoad(place, 3)) {
            (place.x < -20 ? BuildHaystack : BuildCart)(map.Plot(place, yaw, 4));
        }
    }
    for (const Vector2& place : {Vector2{-6.5f, 14}, {6.5f, 14}, {-10, 52}, {22, 96}, {-34, 90}}) {
        if (offRoad(place, 0.6f)) {
            BuildLampPost(map.Plot(place, 0, 1), LakeCastleStone);
        }
    }
    // The stakes point away from the gate.
    for (const Vector2& place : {Vector2{-28, 24}, {22, 30}, {-34, 52}, {0, 56}}) {
        if (offRoad(place, 2.5f)) {
            // With x as the first argument, a yaw of 0 points along positive z, straight out from
            // the gate. The place {22, 30} gives about 36 degrees, which is the direction from the
            // gate to that place.
            BuildStakes(map.Plot(place, Degrees(std::atan2(place.x, place.y)), 3.5f));
        }
    }
    map.AddFence({{-18, 66}, {-8, 72}, {0, 80}});
}

// The height limits do the work of keeping things out of the lake: trees need ground at 1.2 or
// more, while water stands at 0.
void PlantLakeCastleShore(WorldBuilder& map) {
    map.StrewCrags(CastleShore, 110);
    map.Strew({.center = CastleShore,
               .radius = 130,
               .innerRadius = 50,
               .count = 320,
               .room = 3.5f,
               .scale = {0.8f, 1.4f},
               .lowest = 1.2f},
              [](const Site& site, RandomSource& random) {
                  // Drawn once and used for both shape and colour, so that a pine never gets the
                  // leaf colour.
                  const bool isPine = random.Chance(0.4f);
                  (isPine ? BuildPine : BuildBroadleaf)(site, isPine ? Palette::Pine : Palette::Leaf, random);
              });
    // Begins at 130, where the nearer trees stop, so the two bands meet without overlapping. These
    // are the simpler distant trees, in far greater number.
    map.Strew({.center = CastleShore,
               .radius = 460,
               .innerRadius = 130,
               .count = 3200,
               .scale = {0.8f, 1.4f},
               .lowest = 1.5f,
               .highest = 100,
               .clumps = 60},
              [](const Site& site, RandomSource& random) { BuildDistantTree(site, Palette::Pine, true, random); });
    map.Strew({.center = CastleShore, .radius = 110, .count = 200, .room = 2, .scale = {0.5f, 1.6f}, .lowest = 0.5f},
              [](const Site& site, RandomSource& random) { BuildRocks(site, LakeCastleLimestone, random); });
    map.Strew({.center = CastleShore, .radius = 95, .count = 180, .room = 1.2f, .lowest = 1},
              [](const Site& site, RandomSource& random) { BuildBush(site, Palette::Leaf, random); });
    // Centred on the lake, and limited to ground between 0.1 and 1.4, which leaves a narrow belt
    // just above the waterline.
    map.Strew({.center = CastleMere, .radius = 70, .count = 160, .room = 0.8f, .lowest = 0.1f, .highest = 1.4f},
              [](const Site& site, RandomSource&) { BuildReeds(site); });
    map.StrewMeadow(CastleShore, 70, std::array{Palette::Snow, Color::Hex(0xE8C43A), Color::Hex(0x8E6CD8)});
}

} // namespace

// The map is built on the first call, and later calls return the same object. The reference stays
// valid until the program ends.
const World& CastleWorld() {
    static const World world = [] {
        WorldBuilder map(LakeCastleShore(), LakeCastleStone);
        BuildLakeCastleWalls(map);
        BuildLakeCastleLookouts(map);
        BuildLakeShoreAndVillage(map);
        PlantLakeCastleShore(map);
        // Kept in a variable that can still be changed, because the weapons below are written into
        // the finished layout before it becomes constant.
        World built = map.Finish(LakeAfternoon);
        // Beside the platform to the right of the gate, throwing at the foot of the bridge over the moat, where the
        // three roads meet.
        built.layout.catapultBatteries = {
            {.platform = 1, .catapults = {{-6.5f, 0, 0.5f}, {6.5f, 0, 0.5f}}, .target = {0, LakeCastleLevel, 31}}};
        // The ballista on the west lookout covers the way round under the walls and the fork above it; the cannon on
        // the lookout over the east road sweeps it where it comes down from the north fork.
        built.layout.artillery = {.ballistaPlatform = 2,
                                  .cannonPlatform = 4,
                                  .cannonBearing = 20,
                                  .torchBearing = -75,
                                  .cannonTarget = {15, 2.4f, 64}};
        return built;
    }();
    return world;
}

} // namespace Halvesk
