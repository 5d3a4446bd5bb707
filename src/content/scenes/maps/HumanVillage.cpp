/*
 * Builds the map of a walled village with farmland to its north and keeps it as one World for the
 * life of the program. Fields describes the ground, roads and river; a WorldBuilder made from it
 * then takes the gate, walls and air routes, the houses and farms, the crops, and last the wild
 * plants. That order matters, because the plots taken for buildings and fields hold ground which
 * the plants strewn afterwards have to leave free. Throughout, a Vector2 place holds x and world
 * z, not height.
 */
#include "content/models/world/Farm.h"
#include "content/models/world/Fortifications.h"
#include "content/models/world/Houses.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/scenes/maps/Worlds.h"

namespace Halvesk {
namespace {

// The middle of the landscape and of all the strewing but the wheat's. Its 50 is world z, which
// puts it out on the fields while the gate stands at {0, 0}.
constexpr Vector2 Farmland{0, 50};
// Shared by the walls' stone, the landscape's rock and the strewn rocks, so that buildings and
// ground match; a change here recolours all three.
constexpr Color Flint = Color::Hex(0x9C968A);
constexpr Color Barley = Color::Hex(0xD9BE62);
constexpr Color Cabbage = Color::Hex(0x7FB04E);
constexpr Color Flax = Color::Hex(0x8FA7D8);
constexpr std::array Hedgerow{Color::Hex(0x4E7E3A), Color::Hex(0x5D8C3E), Color::Hex(0x6E9A44)};

constexpr BuildingStyle Villagers{.stone = Flint,
                                  .dressedStone = Color::Hex(0xC9C1AE),
                                  .plaster = Color::Hex(0xF2ECDC),
                                  .timber = Color::Hex(0x4A3426),
                                  .planks = Color::Hex(0xA87C4E),
                                  .roof = Color::Hex(0xC7A55A),
                                  .banner = Color::Hex(0x2F6E3A)};

/// A wide, pale sky over the fields, with high clouds coming in from the west and the sun low behind the village.
constexpr AtmosphereSettings OpenSky{.toSun = {0.35f, 0.55f, -0.75f},
                                     .sunColor = Color::Hex(0xFFF1D8),
                                     .sunIntensity = 0.95f,
                                     .skyLight = Color::Hex(0xA9B8CC),
                                     .groundLight = Color::Hex(0x9A9A76),
                                     .zenithColor = Color::Hex(0x4F86C6),
                                     .horizonColor = Color::Hex(0xD6E2EA),
                                     .cloudColor = Color::Hex(0xF4F4F0),
                                     .cloudCover = 0.62f,
                                     .fogStart = 90,
                                     .fogDensity = 0.0009f,
                                     .shadowCenter = {0, 5, 45},
                                     .shadowRadius = 135};

// Roads join by sharing end points, so the forks, the mill and the green are named once, and
// moving one moves every road that ends there. From the forks and the mill three ways lead south
// over the river and meet at the green, where a single road goes on through the gate. The lane
// starts at {0, 0, -14}, exactly where that road ends, and has to follow it if it moves. The
// river's points lie at -3, below the waterLevel of -1.4, so that its bed holds water.
Landscape Fields() {
    const Vector3 westFork{-36, 0.3f, 86};
    const Vector3 eastFork{34, 0.3f, 90};
    const Vector3 mill{-2, 0.2f, 96};
    const Vector3 green{0, 0, 26};
    return {.center = Farmland,
            .roughness = 0.4f,
            .hills = {{{-72, 82}, 28, 17, 0.4f},
                      {{74, 86}, 26, 14, 0.4f},
                      {{0, 150}, 48, 12, 0.5f},
                      {{-60, 160}, 45, 10, 0.4f},
                      {{66, 168}, 45, 11, 0.4f},
                      {{0, -80}, 70, 6, 0.3f},
                      {{-115, 10}, 50, 9},
                      {{115, 5}, 50, 8}},
            .mountains = {.start = 380, .height = 70},
            .roads = {{{-96, 2, 96}, {-86, 1.5f, 108}, {-66, 1, 110}, {-50, 0.6f, 100}, westFork},
                      {{96, 2, 100}, {86, 1.5f, 112}, {66, 1, 114}, {48, 0.6f, 104}, eastFork},
                      {westFork, {-40, 0, 70}, {-36, 0, 54}, {-22, 0, 38}, green},
                      {eastFork, {38, 0, 72}, {32, 0, 54}, {18, 0, 38}, green},
                      {westFork, {-20, 0.3f, 94}, mill},
                      {eastFork, {16, 0.3f, 96}, mill},
                      {mill, {2, 0, 80}, {4, 0, 62}, {2, 0, 46}, green},
                      {green, {0, 0, 14}, {0, 0, 0}, {0, 0, -14}}},
            .lanes = {{{0, 0, -14}, {-2, 0.5f, -30}, {-4, 1, -52}}},
            .rivers = {{{-200, -3, 40},
                        {-120, -3, 58},
                        {-70, -3, 64},
                        {-36, -3, 62},
                        {4, -3, 66},
                        {40, -3, 62},
                        {80, -3, 56},
                        {200, -3, 44}}},
            .riverHalfWidth = 3.5f,
            .waterLevel = -1.4f,
            .waterSize = WaterSize::Small,
            .colors = {.grass = Color::Hex(0x86B04C),
                       .otherGrass = Color::Hex(0xA9B454),
                       .road = Color::Hex(0xA88A62),
                       .rock = Flint,
                       .shore = Color::Hex(0x8E8462),
                       .water = Color::Hex(0x4C88A4)},
            .seed = 23};
}

/// Wyverns and bats come in low over the fields from the north and the flanks, and dive through the gateway.
void BuildVillageSkyways(WorldBuilder& map) {
    // The last leg shared by all the routes: down from 14 over the green to 5 at z 2 and z -6,
    // which is low enough for the gateway at z 0, then up again to 7 behind it. Moving or raising
    // the gate means changing these points too.
    const std::vector<Vector3> descent{{0, 14, 32}, {0, 8, 12}, {0, 5, 2}, {0, 5, -6}, {0, 7, -22}};
    // Takes the points by value, since it appends the descent to them and then moves them into the
    // map. Each route below gives 4 points of its own and so ends up with 9.
    const auto route = [&](std::vector<Vector3> points) {
        points.insert(points.end(), descent.begin(), descent.end());
        map.AddAirRoute(std::move(points));
    };
    route({{-140, 36, 130}, {-90, 30, 110}, {-44, 24, 80}, {-14, 19, 56}});
    route({{140, 38, 136}, {92, 32, 112}, {46, 25, 82}, {14, 19, 58}});
    route({{10, 44, 220}, {4, 34, 160}, {-6, 26, 104}, {-2, 20, 64}});
}

void BuildVillageDefences(WorldBuilder& map) {
    map.AddGate({0, 0});
    // Each wall runs to the edge of the gatehouse, at HalfSpan on either side of x 0, so that no
    // gap is left if the gatehouse changes its width. The two are mirror images and bend back to z
    // -18 at their outer ends.
    map.AddWall({{-60, -18}, {-34, 2}, {-Gatehouse::HalfSpan, 0}}, 7);
    map.AddWall({{Gatehouse::HalfSpan, 0}, {34, 2}, {60, -18}}, 7);
    // The towers stand on the walls' middle points, where they bend. These places are repeated by
    // hand and must be changed together with the walls above.
    for (const Vector2& place : {Vector2{-34, 2}, {34, 2}}) {
        BuildTower(map.Plot(place, 0, 7), Villagers, 3.2f, 13);
    }

    map.AddPlatform({-13, 8, 22}, 14, Support::Stone, 3.6f);
    map.AddPlatform({15, 11, 20}, -8, Support::Timber);
    map.AddPlatform({-47, 12, 46}, 55, Support::Timber);
    map.AddPlatform({47, 14, 44}, -55, Support::Timber);
    map.AddPlatform({-42, 11, 22}, 40, Support::Timber);
    map.AddPlatform({17, 16, 74}, -25, Support::Stone);
    map.AddPlatform({-10, 14, 110}, 165, Support::Stone);
    map.AddScoreboard({-25, 11, 8});
    map.AddBridges();
    map.MarkFlank(2); // The west lane by the watermill.
    BuildVillageSkyways(map);
}

void BuildVillage(WorldBuilder& map) {
    struct Home {
        Vector2 place;
        float yaw;
        int storeys;
    };
    // Only the first element names its type. The list's type is deduced from it, and the bare
    // braces after it are converted to that type, so a new home may go anywhere but first without
    // naming Home.
    for (const Home& home : {Home{{-18, -18}, 70, 2},
                             {{19, -20}, -70, 2},
                             {{-34, -30}, 30, 1},
                             {{36, -32}, -20, 2},
                             {{0, -38}, 0, 2},
                             {{-20, -52}, 15, 1},
                             {{22, -56}, -15, 1},
                             {{-50, -8}, 80, 1}}) {
        const Site site = map.Plot(home.place, home.yaw, 10);
        BuildHouse(site, Villagers, home.storeys);
        // The height grows with the house: 5 * 1 + 4 = 9 for one storey and 5 * 2 + 4 = 14 for
        // two. WorldPoint turns it from the house's own space into the map's, so the fire follows
        // the house when its place changes.
        map.AddFire(site.WorldPoint({0, 5.0f * static_cast<float>(home.storeys) + 4, 0}));
    }
    // The church's tower stands over the roofs, and can be seen from every field.
    BuildTower(map.Plot({4, -64}, 0, 8), Villagers, 4, 26);
    BuildWell(map.Plot({-8, -22}, 10, 4), Villagers);
    // The same green as the villagers' banner.
    BuildMarketStall(map.Plot({24, 8}, -10, 5), Color::Hex(0x2F6E3A));
    BuildSupplies(map.Plot({-22, 6}, 0, 3));
    BuildArcheryButt(map.Plot({34, 12}, -25, 2));
    for (const Vector2& place : {Vector2{-6.5f, 12}, {7, 24}, {-12, 40}, {12, 50}}) {
        // Lamps west of the middle are turned by 90 degrees and those east of it by -90, so the
        // two sides face opposite ways across the road.
        BuildLampPost(map.Plot(place, place.x < 0 ? 90 : -90, 1), Villagers);
    }

    // Farmsteads out among the fields, on the enemy's side of the wall.
    BuildHouse(map.Plot({-64, 18}, 100, 10), Villagers, 1);
    BuildHouse(map.Plot({62, 30}, -110, 10), Villagers, 1);
    BuildHouse(map.Plot({22, 124}, 200, 10), Villagers, 1);
    BuildWindmill(map.Plot({-30, 128}, 160, 9, 1.3f), Villagers);
    // On the north bank, its wheel in the stream.
    BuildWaterMill(map.Plot({-22, 70.5f}, 90, 9), Villagers);
    BuildCart(map.Plot({-54, 6}, 30, 4));
    BuildCart(map.Plot({30, 116}, -60, 4));
    for (const Vector2& place : {Vector2{-50, 26}, {-44, 64}, {56, 70}, {72, 36}, {-28, 110}}) {
        BuildHaystack(map.Plot(place, 0, 4));
    }
}

/// A patchwork of strips, each of rows along its own heading, on either side of the roads.
void SowFields(WorldBuilder& map) {
    struct Field {
        Vector2 middle;
        float yaw;
        Vector2 size;
        Crop kind;
        Color crop;
    };
    // One source with a fixed seed serves all the fields in turn, so the crops come out alike on
    // every run. A row added to or dropped from an early field can change the look of the fields
    // after it.
    RandomSource random(23);
    for (const Field& field :
         {Field{{-22, 48}, 20, {12, 14}, Crop::Grain, Barley}, Field{{22, 48}, -15, {12, 14}, Crop::Greens, Cabbage},
          Field{{-70, 50}, 80, {14, 16}, Crop::Grain, Flax}, Field{{66, 54}, -75, {14, 16}, Crop::Grain, Barley},
          Field{{46, 124}, 30, {14, 16}, Crop::Grain, Flax}}) {
        // Only takes the ground, so the returned site is not used. The radius is half the longer
        // side: 7 for a field of 12 by 14, 8 for one of 14 by 16.
        map.Plot(field.middle, field.yaw, std::max(field.size.x, field.size.y) / 2);
        const Quaternion heading = Euler(0, field.yaw, 0);
        // Places are laid out in the field's own space, 2 apart across the rows and 4 apart along
        // them, and are then turned by the heading. A field of 12 by 14 gets x from -6 to 6 and z
        // of -5, -1 and 3, which makes 21 places; z stops short of 7, the far edge.
        for (float x = -field.size.x / 2; x <= field.size.x / 2; x += 2) {
            for (float z = -field.size.y / 2 + 2; z < field.size.y / 2; z += 4) {
                const Vector3 offset = heading * Vector3{x, 0, z};
                const Vector2 place = field.middle + Vector2{offset.x, offset.z};
                // Leaves out a row whose middle is on a road or within 1.5 of its edge. Only the
                // middle is tested, not the row's ends.
                if (map.Land().Land().At(place.x, place.y).roadDistance > Landscape::RoadHalfWidth + 1.5f) {
                    BuildCropRow(map.Everywhere().At(map.Ground(place), field.yaw), 4.2f, field.kind, field.crop,
                                 random);
                }
            }
        }
        // Stands a little off the middle and faces against the rows' heading.
        BuildScarecrow(map.Plot(field.middle + Vector2{1, 1}, field.yaw + 180, 1), Palette::Red.Shaded(0.7f));
    }
    // The two fences begin 12 to either side of x 0, which leaves the green between them open for
    // the roads.
    map.AddFence({{-12, 28}, {-18, 34}, {-28, 40}, {-40, 40}, {-48, 34}});
    map.AddFence({{12, 28}, {18, 34}, {28, 40}, {40, 38}});
}

void PlantFarmland(WorldBuilder& map) {
    map.StrewCrags(Farmland, 100);
    // Hedgerows and copses, thinning out towards the broad sky.
    map.Strew({.center = Farmland,
               .radius = 130,
               .innerRadius = 62,
               .count = 260,
               .room = 4,
               .scale = {0.8f, 1.35f},
               .clumps = 24},
              [](const Site& site, RandomSource& random) {
                  // Drawn in a statement of its own, so that it always comes before the pick of a
                  // colour. One tree in five or so is a birch.
                  const bool isBirch = random.Chance(0.2f);
                  (isBirch ? BuildBirch : BuildBroadleaf)(site, random.Pick(Hedgerow), random);
              });
    // The simpler distant trees begin at 130, the radius at which the full trees above end. Keep
    // the two numbers equal, or a bare ring or a mixed one appears.
    map.Strew(
        {.center = Farmland, .radius = 460, .innerRadius = 130, .count = 1400, .scale = {0.8f, 1.3f}, .clumps = 60},
        [](const Site& site, RandomSource& random) {
            BuildDistantTree(site, random.Pick(Hedgerow), random.Chance(0.1f), random);
        });
    map.Strew({.center = Farmland, .radius = 95, .count = 240, .room = 1.3f},
              [](const Site& site, RandomSource& random) { BuildBush(site, random.Pick(Hedgerow), random); });
    map.Strew({.center = Farmland, .radius = 110, .innerRadius = 30, .count = 80, .room = 2, .scale = {0.4f, 0.9f}},
              [](const Site& site, RandomSource& random) { BuildRocks(site, Flint, random); });
    // The limit of -0.8 is 0.6 above the water level, which keeps the reeds to the river and the
    // foot of its banks. It has to move with waterLevel.
    map.Strew({.center = Farmland, .radius = 90, .count = 2400, .highest = -0.8f},
              [](const Site& site, RandomSource&) { BuildReeds(site); });
    // The road from the east fork to the mill runs through this circle, and the wide margin keeps
    // the wheat clear of it.
    map.Strew({.center = {22, 100}, .radius = 14, .count = 220, .scale = {0.85f, 1.1f}, .roadMargin = 6},
              [](const Site& site, RandomSource&) { BuildWheat(site); });
    map.StrewMeadow(Farmland, 66, std::array{Palette::Snow, Color::Hex(0xF2D24A), Color::Hex(0xD8504A)});
}

} // namespace

const World& HumanVillageWorld() {
    // Built on the first call and only once, even if several threads ask together; later calls
    // return the same object. The landscape must be complete before the builder is made, and the
    // planting has to stay last.
    static const World world = [] {
        WorldBuilder map(Fields(), Villagers);
        BuildVillageDefences(map);
        BuildVillage(map);
        SowFields(map);
        PlantFarmland(map);
        return map.Finish(OpenSky);
    }();
    return world;
}

} // namespace Halvesk
