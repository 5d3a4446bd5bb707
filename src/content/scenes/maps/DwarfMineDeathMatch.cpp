/*
 * Builds a torchlit cavern for death matches, once, and hands out the same world after that. The
 * ground comes from a height function in polar form, flat in the middle and rising into a wall
 * whose foot wavers with the bearing, with hills and two track lanes laid over it. Scaffolds,
 * rails, workings and scattered rock are then added to one builder, which takes their heights from
 * that ground. The vault is added last, to the finished scenery, and closes the cavern over the
 * wall. Tunnels, tracks and wall share positions that are written in several places, so they have
 * to be moved together.
 */
#include "content/models/world/BuildingParts.h"
#include "content/models/world/Mine.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/scenes/maps/Worlds.h"
#include "content/scenes/world/Noise.h"
#include "foundation/layers/TagType.h"

#include <algorithm>
#include <cmath>

namespace Halvesk {
namespace {

/// Where the cavern's walls begin to rise.
constexpr float CavernRadius = 72;
// Has to stay below the wall where the vault meets it, at radius 102. In the worst case, a bay
// about 10 deep on the gentlest slope, the wall stands at 62 * SmoothStep(0, 1, 20 / 32), about
// 42, which still overlaps the vault's edge at 38.
constexpr float VaultSpringing = 38;
constexpr float VaultCrown = 52;
constexpr Color CaveRock = Color::Hex(0x5C524C);

/// A little light comes down through shafts in the vault; the torches do the rest.
constexpr AtmosphereSettings TorchLight{.toSun = {0.25f, 0.92f, 0.3f},
                                        .sunColor = Color::Hex(0xFFB070),
                                        .sunIntensity = 0.85f,
                                        .skyLight = Color::Hex(0xA08060),
                                        .groundLight = Color::Hex(0x7A5636),
                                        .zenithColor = Color::Hex(0x1A1410),
                                        .horizonColor = Color::Hex(0x3A281A),
                                        .cloudColor = Color::Hex(0x2A201A),
                                        .cloudCover = 1,
                                        .exposure = 0.75f,
                                        .fogStart = 40,
                                        .fogDensity = 0.005f,
                                        .shadowCenter = {0, 6, 0},
                                        .shadowRadius = 90};

/// Bearings, in radians from +X towards +Z, of the three tunnels, whose mouths are set into the foot of the wall.
constexpr float TunnelBearings[] = {3.067f, -0.037f, -1.671f};

/// How far the wall stands back from the cavern's radius at a bearing: bays between buttresses of rock, closed at the
/// tunnels.
float WallSetBack(float bearing) {
    // The two sines give bays of uneven width. Where their sum is negative the wall stays at the
    // cavern's radius and forms a buttress; at most it goes back 7 * 1.45, about 10.
    float setBack = 7 * std::max(0.0f, std::sin(4 * bearing + 0.9f) + 0.45f * std::sin(9 * bearing + 2.3f));
    for (const float tunnel : TunnelBearings) {
        // The remainder folds the difference into -Pi to Pi, so that bearings on both sides of the
        // seam at Pi count as neighbours. For a bearing of -3.1 and the tunnel at 3.067 the plain
        // difference is -6.167, but off becomes 0.116.
        const float off = std::abs(std::remainder(bearing - tunnel, 2 * Pi));
        // No bay at all within 0.12 of a tunnel, about 9 along the wall, and the full bay from
        // 0.32 on. The mouths need the wall's foot at a known distance.
        setBack *= SmoothStep(0.12f, 0.32f, off);
    }
    return setBack;
}

// The ground is 0 out to the wall's foot and climbs to 62 over a distance of 16 to 32, depending
// on the bearing. At (88, 0), in line with the east tunnel, that distance is about 31.7, and 16
// beyond the foot the height is about 31.
float CavernHeight(float x, float z) {
    const float bearing = std::atan2(z, x);
    // Sheer in places and in others a slope of scree.
    const float rise = 24 + 8 * std::sin(2 * bearing + 1.3f);
    return 62 * SmoothStep(0, 1, (std::hypot(x, z) - CavernRadius - WallSetBack(bearing)) / rise);
}

/// The two tracks, from the tunnels into the workings.
const Course& WestTrack() {
    // One course serves both as a lane of the landscape and as the line of the rails, so the rails
    // can't stray from their bed. The heights of 0 are placeholders for the ground's, which
    // LayTracks looks up.
    static const Course track{{-86, 0, 6}, {-52, 0, 6}, {-32, 0, 14}, {-10, 0, 21},
                              {12, 0, 22}, {32, 0, 18}, {52, 0, 6},   {86, 0, -4}};
    return track;
}

const Course& SouthTrack() {
    static const Course track{{-8, 0, -88}, {-12, 0, -62}, {-16, 0, -40}, {-15, 0, -24}};
    return track;
}

// The galleries mirror each other through the middle, and two of the scaffolds stand at their
// centres; move hill and scaffold together. The mountains have no height, as the wall comes from
// baseHeight.
Landscape Cavern() {
    return {.center = {0, 0},
            .baseHeight = CavernHeight,
            .roughness = 0.5f,
            // The great seam in the middle, worked down in terraces, and two galleries at the sides.
            .hills = {{{0, 0}, 17, 12, 0.8f}, {{-40, 22}, 18, 6, 0.7f}, {{40, -22}, 18, 6, 0.7f}},
            .mountains = {.start = 1000, .height = 0},
            .lanes = {WestTrack(), SouthTrack()},
            .colors = {.grass = Color::Hex(0x5E5248),
                       .otherGrass = Color::Hex(0x4C423A),
                       .road = Color::Hex(0x6C5C4A),
                       .rock = CaveRock,
                       .strata = Color::Hex(0x7A5238),
                       .shore = Color::Hex(0x5E5248)},
            .seed = 31};
}

// The stands come in pairs, mirrored through the middle or nearly so, which keeps the two halves
// alike. Heights are above the ground at each place, so a stand on a gallery gains the gallery's
// height as well.
void PlaceScaffolds(WorldBuilder& map) {
    struct Stand {
        Vector2 place;
        float height;
        /// Away from the middle, past the seam's cliffs.
        float turn = 0;
    };
    const Stand stands[] = {
        // On the galleries, and against the walls.
        {{-40, 22}, 9},
        {{40, -22}, 9},
        {{-34, -50}, 12},
        {{34, 50}, 12},
        // Between the workings.
        {{-46, -20}, 6},
        {{46, 20}, 6},
        {{-4, -38}, 5, 40},
        {{4, 38}, 5, 40},
        // On the floor around the seam.
        {{-28, -6}, 2, -75},
        {{28, 6}, 2, -75},
        {{18, -28}, 2, -75},
        {{-18, 29}, 2, -75},
    };
    for (const Stand& stand : stands) {
        // The bearing from the stand to the middle, with 0 along +Z, plus the stand's own turn.
        // From (34, 50) it is atan2(-34, -50), about -146 degrees, which looks back to the origin.
        const float facing = Degrees(std::atan2(-stand.place.x, -stand.place.y)) + stand.turn;
        map.AddRespawnPlatform(map.Ground(stand.place) + Axis::Up * stand.height, facing, Support::Scaffold);
    }
    map.AddWaitingArea(map.Ground({0, -64}) + Axis::Up * 1.2f, 0, Support::Scaffold);
}

void LayTracks(WorldBuilder& map) {
    for (const Course* track : {&WestTrack(), &SouthTrack()}) {
        std::vector<Vector3> points;
        for (const Vector3& point : track->Points()) {
            // Only x and z are kept from the course; the height is that of the ground, so that
            // rails follow its unevenness.
            points.push_back(map.Ground({point.x, point.z}));
        }
        BuildRails(map.Everywhere(), points);
    }
    struct Cart {
        Vector2 place;
        float yaw;
        Color ore;
    };
    for (const Cart& cart : {Cart{{-42, 9}, 70, MineGold},
                             {{22, 21}, 95, MineGem},
                             {{-14, -46}, -10, MineGold},
                             {{-15, -26}, 0, MineGold}}) {
        BuildOreCart(map.Plot(cart.place, cart.yaw, 2.5f), cart.ore);
    }
    const BuildingStyle& style = DwarvenStyle;
    // The mouths' bearings from the middle are the values in TunnelBearings: atan2(6, -80) is
    // 3.067, atan2(-3, 80) is -0.037 and atan2(-80, -8) is -1.671. Move a mouth without its
    // bearing and a bay may open behind it.
    BuildTunnelMouth(map.Everywhere().At(map.Ground({-80, 6}), 90), style);
    BuildTunnelMouth(map.Everywhere().At(map.Ground({80, -3}), -90), style);
    BuildTunnelMouth(map.Everywhere().At(map.Ground({-8, -80}), 0), style);
}

void BuildWorkings(WorldBuilder& map) {
    // One stream with a fixed seed, drawn on by the stalagmites and later by the crystals. An
    // added or removed draw changes whatever is drawn after it.
    RandomSource random(13);
    // Cover between the scaffolds that stand closest.
    for (const Vector2& place : {Vector2{-37, -13}, {37, 13}, {29, -25}, {-29, 25}, {-11, -33}, {11, 33}}) {
        BuildStalagmites(map.Plot(place, random.Range(0.0f, 360.0f), 3), CaveRock, random.Range(6.0f, 9.0f), random);
    }
    for (const Vector2& place : {Vector2{-22, -22}, {22, 22}, {-10, 50}, {10, -52}}) {
        // The added 90 turns the frame across the line from the middle to its place.
        BuildMineFrame(map.Plot(place, Degrees(std::atan2(place.x, place.y)) + 90, 3), DwarvenStyle, 5, 5);
        BuildSupplies(map.Plot(place + Vector2{2.5f, 2.5f}, 30, 2));
    }
    for (const Vector2& place : {Vector2{-20, 8},
                                 {20, -8},
                                 {-8, -20},
                                 {8, 19},
                                 {-56, 34},
                                 {56, -34},
                                 {-58, -38},
                                 {58, 38},
                                 {-20, -58},
                                 {20, 58},
                                 {-36, 58},
                                 {36, -58}}) {
        BuildMineTorch(map.Plot(place, 0, 1), DwarvenStyle);
    }
    // Braziers at the foot of the wall, each a pool of firelight on the rock above it, between the bays.
    for (int i = 0; i < 10; ++i) {
        const float bearing = 0.35f + 2 * Pi * static_cast<float>(i) / 10;
        // Follows the wall's foot in and out, going half as far back as the wall does: 69 from the
        // middle at a buttress, about 74 in the deepest bay.
        const float reach = CavernRadius - 3 + 0.5f * WallSetBack(bearing);
        const Vector2 place{reach * std::cos(bearing), reach * std::sin(bearing)};
        const Site site = map.Plot(place, Degrees(std::atan2(-place.x, -place.y)), 2);
        BuildMineTorch(site, DwarvenStyle);
        // The position is in the site's frame, which faces the middle, so the light hangs 6 up and
        // 1 in front of the torch, away from the rock.
        site.AddLamp({0, 6, 1}, Color::Hex(0xD8783A), 20);
    }
    for (const Vector2& place : {Vector2{0, 0}, {-3, 6}, {5, -4}}) {
        BuildCrystals(map.Everywhere().At(map.Ground(place)), MineGem, random);
    }
    BuildCampfire(map.Plot({14, -64}, 0, 3));
}

// Dressing comes in layers from large to small: crags and crystals on the cliffs, then
// stalagmites, rocks and pebbles on the floor, and dust in the air. The dust's 10 a second, each
// lasting 16, settle at about 160, under the limit of 200, so the haze stays even.
void DressCavern(WorldBuilder& map) {
    // Crags of the seams' rocks, which change in broad patches along the wall.
    constexpr Color Rocks[] = {CaveRock, Color::Hex(0x6E4A36), Color::Hex(0x7C6A48), Color::Hex(0x4C4850)};
    map.Strew({.center = {0, 0},
               .radius = 120,
               .count = 1500,
               .room = 1.2f,
               .scale = {1, 2.2f},
               .roadMargin = 8,
               .isOnCliffs = true},
              [&](const Site& site, RandomSource& random) {
                  const Vector3 at = site.WorldPoint({});
                  // The noise is read at the world position, so neighbouring crags get nearly the
                  // same value and the same rock.
                  const float patch = 0.5f + 0.5f * SmoothNoise(at.x, at.z, 30, 7);
                  // The random half step blurs the borders between patches: a patch of 0.5 gives
                  // 1.5 to 2.5 and so rock 1 or 2. The clamp keeps the index within the four
                  // rocks, as a patch of 1 can reach 4.5.
                  const int kind = std::clamp(static_cast<int>(patch * 4 + random.Range(-0.5f, 0.5f)), 0, 3);
                  BuildCrag(site, Rocks[kind].Shaded(random.Range(0.85f, 1.1f)), random);
              });
    map.Strew({.center = {0, 0}, .radius = 100, .innerRadius = 60, .count = 900, .room = 1.5f, .isOnCliffs = true},
              [](const Site& site, RandomSource& random) {
                  BuildCrystals(site, random.Chance(0.7f) ? MineGold : MineGem, random);
              });
    // The inner radius leaves the top of the middle seam free for the crystals placed there by
    // hand.
    map.Strew({.center = {0, 0}, .radius = 70, .innerRadius = 14, .count = 60, .room = 3, .scale = {0.5f, 1}},
              [](const Site& site, RandomSource& random) {
                  BuildStalagmites(site, CaveRock, random.Range(2.5f, 5.0f), random);
              });
    map.Strew({.center = {0, 0}, .radius = 70, .count = 80, .room = 2, .scale = {0.5f, 1.2f}},
              [](const Site& site, RandomSource& random) { BuildRocks(site, CaveRock, random); });
    map.Strew({.center = {0, 0}, .radius = 75, .count = 700, .scale = {0.4f, 1.2f}},
              [](const Site& site, RandomSource& random) { BuildPebble(site, CaveRock, random); });
    // Dust that hangs in the torchlight.
    map.Everywhere().AddParticles({0, 10, 0},
                                  {.rate = 10,
                                   .maxParticles = 200,
                                   .box = {120, 16, 120},
                                   .speed = 0,
                                   .minDrift = {-0.3f, -0.1f, -0.3f},
                                   .maxDrift = {0.3f, 0.15f, 0.3f},
                                   .lifetime = 16,
                                   .size = {0.08f, 0.16f},
                                   .color = MineGold.WithAlpha(0.6f),
                                   .colorOverLife = {{0, Colors::White.WithAlpha(0)}, {0.2f, Colors::White}},
                                   .look = ParticleLook::Soft,
                                   .glow = 0.6f});
}

} // namespace

const DeathMatchWorld& DwarfMineDeathMatchWorld() {
    static const DeathMatchWorld world = [] {
        WorldBuilder map(Cavern(), DwarvenStyle);
        PlaceScaffolds(map);
        LayTracks(map);
        BuildWorkings(map);
        DressCavern(map);
        Scenery scenery = map.FinishScenery(TorchLight);
        // A generator of its own, so that changes to the workings leave the vault's shape alone.
        RandomSource random(2);
        // The vault is 30 wider than the cavern, so that its edge lands in the risen wall and not
        // over the floor.
        scenery.AddSolid("Vault", BuildMesh([&](const MeshBuilder& rock) {
                             BuildCavernVault(rock, CavernRadius + 30, VaultSpringing, VaultCrown, CaveRock, random);
                         }),
                         TagType::Terrain, false);
        return DeathMatchWorld{map.DeathMatchLayout(), std::move(scenery)};
    }();
    return world;
}

} // namespace Halvesk
