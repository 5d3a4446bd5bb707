/*
 * Builds the elven town's world once and hands out that same object afterwards. Landscape, style
 * and light are constants; a WorldBuilder takes the first two, and three passes fill it in turn
 * with defences, homes and plants. Finish makes the World, and the artillery and the eagle's perch
 * are then written into its layout by hand. Those entries use a platform's index or repeat a
 * house's coordinates, so they must change together with the passes.
 */
#include "content/models/world/Fortifications.h"
#include "content/models/world/Houses.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/models/world/Waterfall.h"
#include "content/scenes/environment/EnvironmentPieces.h"
#include "content/scenes/maps/Worlds.h"

namespace Halvesk {
namespace {

constexpr Color GoldenLeaves = Color::Hex(0xEDB63C);
// An even pick from these six gives the last green two chances, because it stands twice.
// PlantWoodland also takes index 1 for a great tree, so the order matters as well as the mix.
constexpr std::array WoodlandLeaves{GoldenLeaves,         Color::Hex(0xE2902E), Color::Hex(0xCB5E2C),
                                    Color::Hex(0xA9B63E), Color::Hex(0x74A243), Color::Hex(0x74A243)};
constexpr Vector2 Glade{0, 45};

constexpr BuildingStyle Elven{.stone = Color::Hex(0xDCD2BA),
                              .dressedStone = Color::Hex(0xF0E8D2),
                              .plaster = Color::Hex(0xF4EAD0),
                              .timber = Color::Hex(0x7A5234),
                              .planks = Color::Hex(0xC4965C),
                              .roof = Palette::Teal,
                              .banner = Color::Hex(0x1F6E52),
                              .leaves = GoldenLeaves,
                              .isGraceful = true};

// The sun stands on the side of negative x, about 30 degrees up: a rise of 0.47 over a level run
// of about 0.82. The shadow area covers the far road ends too, which lie about 111 units from its
// centre.
constexpr AtmosphereSettings GoldenHour{.toSun = {-0.8f, 0.47f, 0.16f},
                                        .sunColor = Color::Hex(0xFFE0AA),
                                        .sunIntensity = 1.15f,
                                        .skyLight = Color::Hex(0xA8AABC),
                                        .groundLight = Color::Hex(0xB49A6C),
                                        .zenithColor = Color::Hex(0x5C9CD2),
                                        .horizonColor = Color::Hex(0xF6DCAA),
                                        .cloudColor = Color::Hex(0xFFEED2),
                                        .cloudCover = 0.4f,
                                        .fogStart = 65,
                                        .fogDensity = 0.0014f,
                                        .shadowCenter = {0, 5, 35},
                                        .shadowRadius = 135};

// Each incoming road ends at a fork with two ways to the green, one by an outer road and one by
// the ford, which makes four routes that share the last road to the gate. Roads that meet use the
// same named point, so their ends stay together when it is moved.
Landscape Woodland() {
    const Vector3 westFork{-31, 0.4f, 84};
    const Vector3 eastFork{29, 0.4f, 86};
    const Vector3 ford{1, 0, 76};
    const Vector3 green{1, 0, 27};
    // The order of the roads counts: the development tools colour them by index, with eight
    // colours for these eight roads. The second river, a mere 12 units long, makes the pool under
    // the waterfall.
    return {.center = Glade,
            .hills = {{{-68, 82}, 25, 17, 0.3f},
                      {{66, 87}, 25, 16, 0.3f},
                      {{0, 142}, 40, 27, 0.72f},
                      {{-55, 150}, 40, 20, 0.5f},
                      {{60, 160}, 42, 18, 0.5f},
                      {{0, -85}, 75, 13, 0.4f},
                      {{-105, 10}, 45, 15},
                      {{105, 5}, 45, 14}},
            .mountains = {.start = 220, .height = 200},
            .roads = {{{-94, 2, 93}, {-82, 2, 105}, {-64, 2, 108}, {-46, 1.2f, 100}, westFork},
                      {{92, 2, 97}, {80, 2, 110}, {62, 2, 113}, {42, 1.2f, 103}, eastFork},
                      {westFork, {-29, 0, 72}, {-29, 0, 60}, {-29, 0, 48}, {-18, 0, 36}, green},
                      {eastFork, {30, 0, 72}, {30, 0, 58}, {29, 0, 45}, {17, 0, 34}, green},
                      {westFork, {-14, 0.2f, 85}, ford},
                      {eastFork, {14, 0.2f, 85}, ford},
                      {ford, {1, 0, 66}, {1, 0, 54}, {1, 0, 42}, green},
                      {green, {0, 0, 14}, {0, 0, 0}, {0, 0, -14}}},
            .lanes = {{{0, 0, -14}, {2, 2, -30}, {0, 7, -48}}},
            .rivers = {{{-190, -4, 30},
                        {-110, -4, 58},
                        {-62, -4, 55},
                        {-29, -4, 60},
                        {1, -4, 58},
                        {30, -4, 58},
                        {64, -4, 60},
                        {110, -4, 52},
                        {190, -4, 70}},
                       {{-6, -4, 107}, {6, -4, 107}}},
            .waterLevel = -1.7f,
            .waterSize = WaterSize::Small,
            .colors = {.grass = Color::Hex(0x9CB04A),
                       .otherGrass = Color::Hex(0x6A9842),
                       .road = Color::Hex(0xD8B880),
                       .rock = Color::Hex(0xB8A98E),
                       .shore = Color::Hex(0xB8A474),
                       .water = Color::Hex(0x2E9A9C)},
            .seed = 3};
}

/// Flyers come over the hills from three sides, sweep past the platforms and swoop through the gateway.
void BuildElvenSkyways(WorldBuilder& map) {
    const Vector3 westSweep{-12, 21, 62};
    const Vector3 approach{0, 13, 30};
    // Drops to 5 units for the gateway at z = 0, holds that height from z = 2 to z = -6, and
    // climbs again behind it.
    const std::vector<Vector3> descent{approach, {0, 7, 12}, {0, 5, 2}, {0, 5, -6}, {0, 7, -22}};
    const auto route = [&](std::vector<Vector3> points) {
        points.insert(points.end(), descent.begin(), descent.end());
        map.AddAirRoute(std::move(points));
    };
    route({{-125, 40, 150}, {-78, 35, 122}, {-34, 29, 94}, westSweep});
    route({{125, 42, 158}, {80, 36, 126}, {38, 29, 92}, {14, 21, 58}});
    route({{0, 48, 205}, {6, 38, 145}, {-4, 28, 98}, westSweep});
}

// The order of the AddPlatform calls is a contract: players arrive at the first platform, and
// ElvenTownWorld places the artillery by index 1, the second one.
void BuildElvenDefences(WorldBuilder& map) {
    map.AddGate({0, 0});
    map.AddWall({{-72, -14}, {-42, 1}, {-Gatehouse::HalfSpan, 0}}, 9);
    map.AddWall({{Gatehouse::HalfSpan, 0}, {42, 1}, {72, -14}}, 9);
    for (const Vector2& place : {Vector2{-42, 1}, {42, 1}, {-72, -14}, {72, -14}}) {
        BuildTower(map.Plot(place, 0, 7), Elven, 3.4f, 18);
    }

    map.AddPlatform({-13, 7.5f, 23}, 14, Support::Stone, 3.6f);
    map.AddPlatform({15, 12, 20}, -5, Support::Stone);
    // The great trees stand on the side away from the sun, so that the orcs walk in the light.
    map.AddPlatform({-42, 15, 72}, 115, Support::Stone);
    map.AddPlatform({41, 11, 36}, -45, Support::Tree);
    map.AddPlatform({43, 16, 75}, -105, Support::Tree);
    map.AddPlatform({11.5f, 10.5f, 48.5f}, -10, Support::Timber);
    map.AddPlatform({-15, 11, 72}, -20, Support::Timber);
    map.AddPlatform({15, 10, 98}, 195, Support::Stone);
    map.AddScoreboard({-25, 10.5f, 22});
    map.AddBridges();
    map.MarkFlank(2); // The west bridge.
    BuildElvenSkyways(map);
}

void BuildElvenHomes(WorldBuilder& map) {
    struct Home {
        Vector2 place;
        float yaw;
        int storeys;
    };
    // The first entry alone spells out Home, and the list's element type follows from it. The
    // house at -47, 36 carries the eagle's perch, whose coordinates are written out in
    // ElvenTownWorld, so moving the house or changing its storeys means moving the perch.
    for (const Home& home : {Home{{-17, -20}, 60, 2},
                             {{18, -22}, -60, 3},
                             {{-36, -30}, 20, 3},
                             {{52, -26}, -20, 2},
                             {{24, -50}, -20, 2},
                             {{-24, -54}, 20, 3},
                             {{-60, 18}, 70, 1},
                             {{62, 42}, -80, 2},
                             {{-47, 36}, 100, 1},

                             {{-68, 82}, 120, 1},
                             {{14, 129}, 190, 2}}) {
        const Site site = map.Plot(home.place, home.yaw, 9);
        BuildRoundHouse(site, Elven, home.storeys);
        // The y of a place is z in the world, so this picks the six homes behind the gate.
        if (home.place.y < 0) {
            // The height is 7 for each storey plus 2, so a house of two storeys has its fire at 16
            // and one of three at 23. WorldPoint turns the offset with the house.
            map.AddFire(site.WorldPoint({0, 7.0f * static_cast<float>(home.storeys) + 2, 2}));
        }
    }
    for (const Home& home :
         {Home{{35, -18}, -10, 2}, {{-54, -26}, 30, 2}, {{2, -42}, 0, 1}, {{-58, -52}, 40, 1}, {{56, 16}, -60, 1}}) {
        BuildHouse(map.Plot(home.place, home.yaw, 10), Elven, home.storeys);
    }
    BuildTower(map.Plot({-42, -62}, 0, 7), Elven, 4.2f, 36);
    BuildTower(map.Plot({44, -58}, 0, 7), Elven, 3.8f, 31);

    for (const Vector2& place : {Vector2{-6.5f, 12}, {7, 24}, {-24, 32}, {24, 31}, {-37, 82}, {36, 85}}) {
        BuildLampPost(map.Plot(place, place.x < 0 ? 90 : -90, 1), Elven);
    }
    BuildWell(map.Plot({29, 19}, 20, 4), Elven);
    BuildMarketStall(map.Plot({-31, 8}, 10, 5), Palette::Teal);
    BuildSupplies(map.Plot({22, 6}, 0, 3));
    BuildCart(map.Plot({-55, 7}, 70, 4));
    BuildArcheryButt(map.Plot({34, 9}, -20, 2));
    map.AddFence({{-23, 50}, {-20, 45}, {-15, 40}, {-7, 37}});
    map.AddFence({{7, 36}, {14, 39}, {21, 44}});
}

// The big pieces claim their room before the scatterings fill the ground that is left.
void PlantWoodland(WorldBuilder& map) {
    // A fixed seed keeps the great trees the same on every run. The three draw from one source in
    // turn, so adding or reordering a tree can change those after it.
    RandomSource giants(1);
    BuildGreatTree(map.Plot({0, -78}, 0, 20, 1.9f), GoldenLeaves, giants);
    BuildGreatTree(map.Plot({-34, 114}, 0, 10), WoodlandLeaves[1], giants);
    BuildGreatTree(map.Plot({38, 118}, 0, 10, 1.1f), GoldenLeaves, giants);
    // Called just to keep 8 units of room around the pool, since the waterfall is placed through
    // Everywhere and has no plot of its own.
    map.Plot({0, 110}, 0, 8);
    BuildWaterfall(map.Everywhere().At({0, -1.8f, 106}, 180), 8, 29, 9);
    // Four stones, 45 degrees apart, on an arc of radius 5.5 around 16, 70. At 20 degrees the
    // offset is about 1.9 in x and 5.2 in z, giving 17.9, 75.2; adding 180 to the angle turns the
    // stone back to the centre.
    for (const float angle : {-70.0f, -25.0f, 20.0f, 65.0f}) {
        const Vector3 place = Vector3{16, 0, 70} + Euler(0, angle, 0) * Vector3{0, 0, 5.5f};
        BuildRuneStone(map.Plot({place.x, place.z}, angle + 180, 2, 0.85f), Palette::Ice);
    }

    map.StrewCrags(Glade, 95);
    map.Strew({.center = Glade, .radius = 120, .innerRadius = 58, .count = 320, .room = 4.2f, .scale = {0.85f, 1.5f}},
              [](const Site& site, RandomSource& random) {
                  const auto build = random.Chance(0.3f) ? BuildBirch : BuildBroadleaf;
                  build(site, random.Pick(WoodlandLeaves), random);
              });
    // Begins at 120, just where the nearer trees stop, so the two rings join without a bare band.
    map.Strew({.center = Glade, .radius = 280, .innerRadius = 120, .count = 950, .scale = {1, 1.8f}},
              [](const Site& site, RandomSource& random) {
                  // Drawn once and kept, because the colour and the shape must agree.
                  const bool isPine = random.Chance(0.25f);
                  BuildDistantTree(site, isPine ? Palette::Pine : random.Pick(WoodlandLeaves), isPine, random);
              });
    map.Strew({.center = Glade, .radius = 90, .count = 330, .room = 1.2f}, [](const Site& site, RandomSource& random) {
        BuildBush(site, Lerp(Palette::Leaf, random.Pick(WoodlandLeaves), 0.3f), random);
    });
    map.Strew({.center = Glade, .radius = 95, .innerRadius = 28, .count = 120, .room = 1.8f, .scale = {0.5f, 1.3f}},
              [](const Site& site, RandomSource& random) { BuildRocks(site, Palette::Stone, random); });
    map.Strew({.center = Glade, .radius = 70, .count = 50},
              [](const Site& site, RandomSource&) { BuildToadstools(site); });
    // With the water at -1.7, a highest ground of -0.9 keeps the reeds to the banks, within 0.8
    // units above the surface.
    map.Strew({.center = Glade, .radius = 70, .count = 2600, .highest = -0.9f},
              [](const Site& site, RandomSource&) { BuildReeds(site); });
    map.StrewMeadow(Glade, 62, std::array{Palette::Snow, Color::Hex(0xA98BEA), Palette::Flame});

    // Falling leaves: 9 a second, living 15 seconds each, make about 135 at once, under the limit
    // of 160. They move by drift alone and sink 19.5 to 30 units in a lifetime. The fade over the
    // first 5 percent, 0.75 seconds, keeps them from popping into view.
    map.Everywhere().AddParticles({0, 24, 40},
                                  {.rate = 9,
                                   .maxParticles = 160,
                                   .box = {110, 14, 80},
                                   .speed = 0,
                                   .minDrift = {0.4f, -2, -0.6f},
                                   .maxDrift = {1.6f, -1.3f, 0.6f},
                                   .lifetime = 15,
                                   .size = {0.4f, 0.6f},
                                   .color = GoldenLeaves,
                                   .colorOverLife = {{0, Colors::White.WithAlpha(0)}, {0.05f, Colors::White}},
                                   .look = ParticleLook::Shard,
                                   .spin = {-160, 160}});
}

} // namespace

// The place is fixed and the layout goes unread. The height repeats the water level set in
// Woodland, so the two must change together.
void AddElvenTownWaterMill(Scene& scene, const WaveMapLayout& /*layout*/) {
    // In the pool at the foot of the waterfall, beside the veil, facing the town.
    AddWaterMill(scene, {{6.5f, -1.7f, 104}});
}

const World& ElvenTownWorld() {
    // Built on the first call; the language makes sure that this happens once even when threads
    // race for it.
    static const World world = [] {
        WorldBuilder map(Woodland(), Elven);
        BuildElvenDefences(map);
        BuildElvenHomes(map);
        PlantWoodland(map);
        World built = map.Finish(GoldenHour);
        // Beside the platform to the right of the gate, throwing at the road where it comes in to the gate.
        built.layout.catapultBatteries = {
            {.platform = 1, .catapults = {{-6.5f, 0, 0.5f}, {6.5f, 0, 0.5f}}, .target = {1, 0, 42}}};
        // The ballista at the front of the same platform looks down the road to the bridges.
        built.layout.artillery.ballistaPlatform = 1;
        // On the point of the round house's roof to the left of the first platform, looking out over the woods.
        built.layout.eaglePerch = Pose{{-47, 18.44f, 36}, Euler(0, 20, 0)};
        return built;
    }();
    return world;
}

} // namespace Halvesk
