/*
 * Builds the snowed deathmatch world once and keeps it for the rest of the program. A Landscape
 * shapes the ground, and a WorldBuilder made from it takes the respawn platforms, then the frozen
 * lake and its cover, and last the scattered pines, stones and falling snow. The steps hand their
 * work on through that builder and measure from the lake's middle at the origin. Vector2 places
 * hold world X and Z, so their y is a depth, not a height.
 */
#include "content/models/world/BuildingParts.h"
#include "content/models/world/Houses.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/models/world/Winter.h"
#include "content/scenes/maps/Worlds.h"

namespace Halvesk {
namespace {

constexpr Color PassGranite = Color::Hex(0x6E7482);
// Sizes the ice, and its plot in BuildPassCover is one wider, at 20. The inner radii in PlantPass,
// 21 to 24, are written out by hand beyond that, so a larger lake needs them raised too.
constexpr float LakeRadius = 19;
/// The ice lies a little above the lake's floor.
constexpr float IceLevel = -1.15f;

constexpr BuildingStyle Highland{.stone = Color::Hex(0x8C909A),
                                 .dressedStone = Color::Hex(0xB4B8C0),
                                 .timber = Color::Hex(0x4A3A30),
                                 .planks = Color::Hex(0x7A644E),
                                 .roof = Color::Hex(0xE8EEF4),
                                 .banner = Color::Hex(0x2C4E8A)};

constexpr AtmosphereSettings SnowyNoon{.toSun = {0.45f, 0.5f, 0.74f},
                                       .sunColor = Color::Hex(0xF2F4FF),
                                       .sunIntensity = 0.8f,
                                       .skyLight = Color::Hex(0xAEBCD4),
                                       .groundLight = Color::Hex(0xC8D0DC),
                                       .zenithColor = Color::Hex(0x7890B4),
                                       .horizonColor = Color::Hex(0xD6DEE8),
                                       .cloudColor = Color::Hex(0xE4E8F0),
                                       .cloudCover = 0.8f,
                                       .fogStart = 45,
                                       .fogDensity = 0.0035f,
                                       .shadowCenter = {0, 8, 0},
                                       .shadowRadius = 95};

/// Two ridges along Z, with a saddle at each end of the pass.
float PassHeight(float x, float z) {
    // Both terms are zero in the middle, so the floor is level up to |x| = 24 and |z| = 60. The
    // ridges gain their full 20 at |x| = 24 + 42 = 66, and the saddles their 8 at |z| = 110. At x
    // = 45 the first ramp is half way and gives 10.
    return 20 * SmoothStep(0, 1, (std::abs(x) - 24) / 42) + 8 * SmoothStep(0, 1, (std::abs(z) - 60) / 50);
}

Landscape MountainPass() {
    // The first hill has a negative height, so it digs the lake's hollow, 1.5 deep around the
    // origin.
    return {.center = {0, 0},
            .baseHeight = PassHeight,
            .roughness = 0.3f,
            .hills = {{{0, 0}, 24, -1.5f, 0.7f}, {{-70, -60}, 40, 14, 0.3f}, {{75, 55}, 40, 16, 0.3f}},
            .mountains = {.start = 150, .height = 240, .snowLine = -2},
            .colors = {.grass = Color::Hex(0xEEF2F7),
                       .otherGrass = Color::Hex(0xDCE4EE),
                       .road = Color::Hex(0xC4C8CE),
                       .rock = PassGranite,
                       .shore = Color::Hex(0xD0D8E2)},
            .seed = 23};
}

void PlaceWatchPosts(WorldBuilder& map) {
    struct Post {
        Vector2 place;
        float height;
        Support support;
    };
    const Post posts[] = {
        // On the spurs of the ridges, above the pines.
        {{-46, -18}, 6, Support::Stone},
        {{46, 18}, 6, Support::Stone},
        {{-42, 32}, 5, Support::Timber},
        {{43, -30}, 5, Support::Timber},
        // Where the pass leaves the lake, and on its shoulders.
        {{-2, -40}, 7, Support::Timber},
        {{3, 40}, 7, Support::Timber},
        {{-29, 4}, 6, Support::Stone},
        {{29, -4}, 6, Support::Stone},
        // On the shore.
        {{-18, -23}, 2.2f, Support::Timber},
        {{18, 23}, 2.2f, Support::Timber},
        {{20, -23}, 2.2f, Support::Timber},
        {{-20, 22}, 2.2f, Support::Timber},
    };
    // Each looks past the spire, not at it: along the lake, turned one way and the next the other.
    float turn = 30;
    for (const Post& post : posts) {
        // The negated place points to the origin, and atan2 takes x first because yaw counts from
        // +Z towards +X. For {-46, -18} that is atan2(46, 18), about 69 degrees, and the turn
        // makes it 99. The sign flips from post to post, so inserting one turns those after it the
        // other way.
        const float facing = Degrees(std::atan2(-post.place.x, -post.place.y)) + turn;
        turn = -turn;
        // Heights in the table count from the ground under the post, so platforms follow a change
        // to PassHeight.
        map.AddRespawnPlatform(map.Ground(post.place) + Axis::Up * post.height, facing, post.support);
    }
    map.AddWaitingArea(map.Ground({0, 74}) + Axis::Up * 1.2f, 180, Support::Timber);
}

void BuildPassCover(WorldBuilder& map) {
    RandomSource random(9);
    BuildFrozenLake(map.Everywhere().At({0, IceLevel, 0}), LakeRadius, random);
    map.Plot({0, 0}, 0, LakeRadius + 1);
    // A spire of rock out of the lake, which nobody sees across, and crags on the shoulders of the pass.
    BuildTor(map.Everywhere().At({0, IceLevel, 0}), PassGranite, 27, random);
    for (const Vector2& place : {Vector2{-36, -34}, {36, 34}, {-40, 14}, {40, -14}, {26, 44}, {-26, -46}}) {
        BuildTor(map.Plot(place, random.Range(0.0f, 360.0f), 4), PassGranite, random.Range(8.0f, 11.0f), random);
    }

    // Between the posts that stand closest, something to duck behind.
    for (const Vector2& place : {Vector2{25, -13}, {-25, 13}, {-10, -32}, {11, -32}, {10, 32}, {-11, 31}}) {
        // {25, -13} is about half way between the posts at {29, -4} and {20, -23}, as {-10, -32}
        // is between {-2, -40} and {-18, -23}. If a post moves, its rocks have to move too.
        BuildSnowyRocks(map.Plot(place, random.Range(0.0f, 360.0f), 3), PassGranite, random);
    }
    for (const Vector2& place : {Vector2{-26, -12}, {26, 12}, {0, -24}, {0, 25}}) {
        // The bearing out from the lake plus a quarter turn, so the banks keep the same angle to
        // the shore: {0, 25} gives 90 and {0, -24} gives 270.
        BuildSnowBank(map.Plot(place, Degrees(std::atan2(place.x, place.y)) + 90, 4), 7, random);
    }
    for (const Vector2& place : {Vector2{-36, -2}, {35, 3}, {-6, 56}, {8, -58}}) {
        BuildCairn(map.Plot(place, random.Range(0.0f, 360.0f), 2), PassGranite, random);
    }
    BuildHouse(map.Plot({-30, 70}, 120, 8), Highland, 1);
    BuildSupplies(map.Plot({18, 70}, 200, 3));
    BuildCampfire(map.Plot({-18, 74}, 0, 3));
    for (const Vector2& place : {Vector2{-30, 46}, {32, -46}}) {
        BuildLampPost(map.Plot(place, 0, 1), Highland);
    }
}

void PlantPass(WorldBuilder& map) {
    map.StrewCrags({0, 0}, 110);
    // Groves that break the long sight lines across the pass, and the forest beyond.
    map.Strew({.center = {0, 0}, .radius = 95, .innerRadius = 24, .count = 420, .room = 3.6f, .clumps = 22},
              [](const Site& site, RandomSource& random) { BuildSnowyPine(site, random); });
    // Begins at 95, where the near pines end, so the two rings meet without a gap.
    map.Strew(
        {.center = {0, 0}, .radius = 330, .innerRadius = 95, .count = 1300, .scale = {1, 1.7f}, .clumps = 45},
        [](const Site& site, RandomSource& random) { BuildDistantTree(site, Color::Hex(0x3E6A5C), true, random); });
    map.Strew({.center = {0, 0}, .radius = 90, .innerRadius = 22, .count = 70, .room = 2.5f, .scale = {0.6f, 1.3f}},
              [](const Site& site, RandomSource& random) { BuildSnowyRocks(site, PassGranite, random); });
    map.Strew({.center = {0, 0}, .radius = 80, .innerRadius = 21, .count = 500, .scale = {0.4f, 1.1f}},
              [](const Site& site, RandomSource& random) { BuildPebble(site, PassGranite, random); });

    // At 40 flakes a second living 16 seconds, about 640 are in the air, under the cap of 700. A
    // higher rate or longer life needs a higher cap. With no speed of their own they move by drift
    // alone, sinking 22 to 35 in a lifetime.
    map.Everywhere().AddParticles({0, 26, 0},
                                  {.rate = 40,
                                   .maxParticles = 700,
                                   .box = {120, 22, 120},
                                   .speed = 0,
                                   .minDrift = {0.3f, -2.2f, -0.4f},
                                   .maxDrift = {1.2f, -1.4f, 0.4f},
                                   .lifetime = 16,
                                   .size = {0.22f, 0.34f},
                                   .color = Colors::White,
                                   .colorOverLife = {{0, Colors::White.WithAlpha(0)}, {0.06f, Colors::White}},
                                   .look = ParticleLook::Disc});
}

} // namespace

const DeathMatchWorld& WinterDeathMatchWorld() {
    static const DeathMatchWorld world = [] {
        WorldBuilder map(MountainPass(), Highland);
        PlaceWatchPosts(map);
        BuildPassCover(map);
        PlantPass(map);
        // Braces evaluate from left to right, so the layout is taken before FinishScenery runs.
        // The order of the fields in DeathMatchWorld therefore decides the order of these two
        // calls.
        return DeathMatchWorld{map.DeathMatchLayout(), map.FinishScenery(SnowyNoon)};
    }();
    return world;
}

} // namespace Halvesk
