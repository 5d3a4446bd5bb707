/*
 * Builds the hilltop camp around the main menu, which also serves as the backdrop while the game
 * loads. Hilltop shapes the ground, PitchCamp sets decks, tents and props on it, and PlantHilltop
 * fills what is left with plants, so it has to run last. The decks take their places from
 * MenuLayout, which keeps the scenery under the menu's own platforms. The finished world is made
 * once and then shared.
 */
#include "content/scenes/maps/MenuSurroundings.h"

#include "content/models/world/BuildingParts.h"
#include "content/models/world/Fortifications.h"
#include "content/models/world/Houses.h"
#include "content/models/world/Lookouts.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/scenes/maps/Worlds.h"

namespace Halvesk {
namespace {

constexpr BuildingStyle Rangers{.planks = Color::Hex(0xB58652), .banner = Palette::Green};
constexpr std::array CampLeaves{Palette::Leaf, Palette::Grass, Palette::Amber};
/// The decks' floors are at 0, a step above the ground.
constexpr float CampLevel = -0.3f;

constexpr AtmosphereSettings Evening{.toSun = {-0.72f, 0.5f, -0.42f},
                                     .sunColor = Color::Hex(0xFFD8A4),
                                     .sunIntensity = 1.25f,
                                     .skyLight = Color::Hex(0x9C9CC0),
                                     .groundLight = Color::Hex(0x9A8270),
                                     .zenithColor = Color::Hex(0x4A6EB8),
                                     .horizonColor = Color::Hex(0xF6D0A8),
                                     .cloudColor = Color::Hex(0xFFD4BC),
                                     .fogStart = 90,
                                     .fogDensity = 0.0009f,
                                     .shadowCenter = {0, 0, 5},
                                     .shadowRadius = 75};

Landscape Hilltop() {
    // The camp is level up to z 24, and then the ground eases down by 24 over the next 60. At x 0
    // it is -0.3 at z 24, -12.3 at z 54 and -24.3 at z 84, just under the waterLevel of -24.
    // Farther to the sides the slope starts later, at z 30 for x 40, which rounds the brow of the
    // hill.
    const auto height = [](float x, float z) {
        return CampLevel + SmoothStep(0, -24, (z - 24 - std::abs(x) * 0.15f) / 60);
    };
    return {
        .baseHeight = height,
        .roughness = 0.04f,
        .hills = {{{0, 170}, 130, -12, 0.5f},
                  {{92, 150}, 55, 36, 0.6f},
                  {{-20, 330}, 160, -25, 0.3f},
                  {{10, -70}, 50, 14}},
        .mountains = {.start = 250, .height = 290, .snowLine = 115},
        .lanes = {{{-14, CampLevel, 12}, {-8, CampLevel, 4}, {0, CampLevel, 0}, {8, CampLevel, 4}, {14, CampLevel, 12}},
                  {{0, CampLevel, 0}, {-2, CampLevel, -16}, {-14, 0, -34}, {-40, 1, -50}}},
        .waterLevel = -24,
        .colors = {.road = Color::Hex(0xBE9E70), .rock = Color::Hex(0x84869A), .water = Color::Hex(0x3A78A8)},
        .seed = 5};
}

void PitchCamp(WorldBuilder& map) {
    const MenuLayout layout;
    for (const PlatformLayout& platform : {layout.main, layout.shop, layout.spellbook}) {
        // The plot is centred 3 in front of the platform, so that the ground kept free reaches
        // farther on that side than behind.
        const Vector3 front = platform.floor.TransformPoint({0, 0, 3});
        map.Plot({front.x, front.z}, 0, 8);
        // The deck is put at the floor's own position and height, not on the ground of the plot,
        // so that it meets the layout exactly. Only the turn about the upright axis is kept.
        BuildDeck(map.Everywhere().At(platform.floor.position, EulerAngles(platform.floor.rotation).y), Rangers,
                  platform.radius);
    }
    BuildMarketStall(map.Plot({27, 13}, -105, 5), Palette::Red);
    BuildSupplies(map.Plot({16, 23}, 120, 3));
    BuildCart(map.Plot({23, 2}, 200, 4));
    // Four stones on a circle of 13 around the spellbook's platform. The steps are 25, 50 and 25
    // degrees, which leaves an opening around -50, and adding 180 turns each stone back towards
    // the middle.
    for (const float angle : {-100.0f, -75.0f, -25.0f, 0.0f}) {
        const Vector3 place = layout.spellbook.floor.position + Around(angle, 13);
        BuildRuneStone(map.Plot({place.x, place.z}, angle + 180, 2), Palette::DarkMagic);
    }
    for (const float side : {-1.0f, 1.0f}) {
        BuildLampPost(map.Plot({side * 11, -1.5f}, 0, 1), Rangers);
    }
    BuildArcheryButt(map.Plot({-19, -3}, 80, 3));
    BuildArcheryButt(map.Plot({-20, 2}, 95, 3));
    map.AddFence({{-30, 24}, {-14, 29}, {0, 29}, {14, 28}, {28, 25}});
    BuildCampfire(map.Plot({8, -13}, 0, 4));
    BuildTent(map.Plot({17, -21}, -45, 7), Palette::Linen, Palette::Green);
    BuildTent(map.Plot({-16, -17}, 50, 7), Palette::Linen, Palette::Red);

    const BuildingStyle castle;
    // The castle stands on the hill that Hilltop raises at the same {92, 150}; move them together.
    // The tower is placed from the keep's site, so it turns along with it.
    const Site crag = map.Plot({92, 150}, 205, 34, 1.25f);
    BuildKeep(crag, castle, {24, 24, 20});
    BuildTower(crag.At({3, 0, -14}), castle, 5, 46);
}

// The first two plots build nothing. They only take the ground, and must come before the strewing
// to have an effect.
void PlantHilltop(WorldBuilder& map) {
    // Nothing grows in front of the view.
    map.Plot({0, 50}, 0, 34);
    map.Plot({32, 62}, 0, 30);
    map.Strew({.radius = 100, .innerRadius = 38, .count = 300, .room = 4, .scale = {0.9f, 1.4f}},
              [](const Site& site, RandomSource& random) {
                  // Pines have one fixed colour, so a leaf colour is drawn for broadleaved trees
                  // only.
                  const bool isPine = random.Chance(0.5f);
                  (isPine ? BuildPine : BuildBroadleaf)(site, isPine ? Palette::Pine : random.Pick(CampLeaves), random);
              });
    // The height limit of 75 ends the forest well below the snow line at 115.
    map.Strew({.radius = 460, .innerRadius = 110, .count = 3600, .room = 2, .highest = 75, .clumps = 60},
              [](const Site& site, RandomSource& random) { BuildDistantTree(site, Palette::Pine, true, random); });
    map.Strew({.radius = 50, .count = 70, .room = 1.2f},
              [](const Site& site, RandomSource& random) { BuildBush(site, random.Pick(CampLeaves), random); });
    map.Strew({.radius = 50, .count = 30, .room = 2, .scale = {0.4f, 1}},
              [](const Site& site, RandomSource& random) { BuildRocks(site, Palette::Stone, random); });
    map.StrewMeadow({0, 5}, 42, std::array{Palette::Snow, Palette::Flame});
}

} // namespace

// The first caller pays for the building, and later ones get the same world.
const World& MenuWorld() {
    static const World world = [] {
        WorldBuilder map(Hilltop(), Rangers);
        PitchCamp(map);
        PlantHilltop(map);
        return map.Finish(Evening);
    }();
    return world;
}

// The menu comes next, so building its world now costs nothing.
void AddLoadingSurroundings(Scene& scene) {
    // Uses the low detail on every device, whatever tier the menu itself will show.
    MenuWorld().scenery.AddTo(scene, SceneryDetail::Low);
}

} // namespace Halvesk
