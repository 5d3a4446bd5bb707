/*
 * Builds a tournament field in a green valley and keeps it as one World for the whole run. A
 * Landscape gives the ground, the hills and the lane behind the deck, and a WorldBuilder made from
 * it goes through five steps that add the deck and targets, the stands, the tents, the castle and
 * the plants. The steps pass nothing to each other except through that builder, which keeps the
 * plots they take. Planting has to stay the last step before Finish, so that the strewn trees and
 * bushes find the built-up ground already taken.
 */
#include "content/models/world/BuildingParts.h"
#include "content/models/world/Fortifications.h"
#include "content/models/world/Houses.h"
#include "content/models/world/Lookouts.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/scenes/maps/Worlds.h"

namespace Halvesk {
namespace {

/// The heralds' colours, which the pavilions and pennants take in turn.
constexpr std::array Heraldry{Palette::Red, Palette::Blue, Palette::Gold, Palette::Green, Palette::Teal};
// Both styles name only what sets them apart; the fields left out keep the defaults of
// BuildingStyle.
constexpr BuildingStyle Lists{.planks = Color::Hex(0xB98A55), .banner = Palette::Blue, .ornament = Palette::Gold};
constexpr BuildingStyle Castle{.roof = Palette::Blue, .banner = Palette::Blue};
/// The deck's floor is at 0, a step above the field.
constexpr float GroundLevel = -0.3f;
// Leaf stands twice, so an even pick gives it two times in three.
constexpr std::array GroundsLeaves{Palette::Leaf, Palette::Grass, Palette::Leaf};

constexpr AtmosphereSettings Noon{.toSun = {0.35f, 0.78f, -0.52f},
                                  .sunColor = Color::Hex(0xFFF1D8),
                                  .sunIntensity = 1.3f,
                                  .skyLight = Color::Hex(0xA4B8D8),
                                  .groundLight = Color::Hex(0x8E8A62),
                                  .zenithColor = Color::Hex(0x3E78C8),
                                  .horizonColor = Color::Hex(0xCFE2F2),
                                  .cloudColor = Color::Hex(0xFFFFFF),
                                  .fogStart = 110,
                                  .fogDensity = 0.0007f,
                                  .shadowCenter = {0, 0, 4},
                                  .shadowRadius = 70};

/// A level field of lists in a green valley, with the castle that holds the tournament on a hill beyond it.
Landscape TournamentValley() {
    // The field is level out to 40 units from the deck, then climbs 14 units over the next 100. At
    // 90 units the step is half done, which gives -0.3 + 7 = 6.7.
    return {.baseHeight =
                [](float x, float z) { return GroundLevel + SmoothStep(0, 14, (std::sqrt(x * x + z * z) - 40) / 100); },
            .roughness = 0.03f,
            .hills = {{{-70, 140}, 60, 30, 0.45f}, {{110, 90}, 70, 22, 0.3f}, {{-130, -60}, 80, 26, 0.2f}},
            .mountains = {.start = 260, .height = 260, .snowLine = 150},
            .lanes = {{{0, GroundLevel, -4}, {0, GroundLevel, -30}, {-10, GroundLevel, -60}}},
            .colors = {.road = Color::Hex(0xC8A878), .rock = Color::Hex(0x8A8C98)},
            .seed = 11};
}

/// The archers' field: the round deck they wait on, a rail round the lists, and targets down the range.
void LayOutTheLists(WorldBuilder& map) {
    // The site is not used: the plot only keeps the ground round the deck free.
    map.Plot({0, 0}, 0, 7);
    // Placed in world coordinates and not on the plot, because the floor belongs at 0 while the
    // ground lies at -0.3.
    BuildDeck(map.Everywhere().At({0, 0, 0}), Lists, 5.5f);
    map.AddFence({{-18, 14}, {-24, 2}, {-22, -12}});
    map.AddFence({{18, 14}, {24, 2}, {22, -12}});
    for (const float x : {-9.0f, -3.0f, 3.0f, 9.0f}) {
        BuildArcheryButt(map.Plot({x, 34}, 180, 2.5f));
    }
    for (const float side : {-1.0f, 1.0f}) {
        BuildLampPost(map.Plot({side * 8.5f, 6}, 0, 1), Lists);
        BuildLampPost(map.Plot({side * 8.5f, -6}, 0, 1), Lists);
        BuildPennant(map.Plot({side * 13, 22}, 0, 1).At({}), Palette::Gold, 9);
    }
}

/// The champions' pavilions in a half ring behind the deck, each with its herald's pennant.
void PitchThePavilions(WorldBuilder& map) {
    constexpr int count = 9;
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 uses both ends, so the angles run from -160 to 160 in steps of 40.
        // Only the fifth, 0, falls into the gap, which leaves eight tents.
        const float angle = -160 + 320.0f * static_cast<float>(i) / (count - 1);
        if (std::abs(angle) < 30) {
            continue; // the way to the castle
        }
        // The tent lies half a turn away from its own yaw, so it looks back at the deck.
        const Vector3 place = Around(angle + 180, 26);
        // The colour follows i and not the tents raised so far: the skipped slot uses up Teal, and
        // the next tent starts again at Red.
        const Color& colors = Heraldry[static_cast<std::size_t>(i) % Heraldry.size()];
        const Site tent = map.Plot({place.x, place.z}, angle, 6);
        BuildTent(tent, Palette::Linen, colors);
        BuildPennant(tent.At({2.6f, 0, 2.6f}), colors, 7);
    }
    BuildMarketStall(map.Plot({-30, 8}, 100, 5), Palette::Red);
    BuildMarketStall(map.Plot({30, 8}, -100, 5), Palette::Blue);
    BuildSupplies(map.Plot({-22, 18}, 140, 3));
    BuildHaystack(map.Plot({24, 19}, 30, 3));
    BuildCart(map.Plot({34, -8}, 220, 4));
    BuildWell(map.Plot({-34, -10}, 30, 3), Lists);
}

/// The heralds' stands left and right of the range, from which the crowd watches.
void RaiseTheStands(WorldBuilder& map) {
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {20.0f, 32.0f}) {
            // The yaw is 90 on the left and -90 on the right, so both sides look across the range.
            const Site stand = map.Plot({side * 27, z}, -side * 90, 6);
            BuildTimberLookout(stand, Lists, 4.2f, 4.5f);
            BuildBanner(stand.At({0, 9.5f, 4.4f}), Lists, 2.2f, 3.6f);
        }
    }
}

void BuildTheCastle(WorldBuilder& map) {
    // This is the centre of the first hill in TournamentValley; move the two together.
    const Site hill = map.Plot({-70, 140}, 170, 34, 1.2f);
    BuildKeep(hill, Castle, {26, 24, 22});
    for (const float side : {-1.0f, 1.0f}) {
        // Towers and pennants are placed from the keep's site, so they share its turn and base
        // height instead of following the slope. The pennants' 38 repeats the towers' height.
        BuildTower(hill.At({side * 18, 0, 12}), Castle, 5, 38);
        BuildPennant(hill.At({side * 18, 38, 12}), Palette::Gold, 8);
    }
    BuildWall(map.Plot({-44, 122}, 160, 6), Castle, 30, 10);
}

void PlantTheValley(WorldBuilder& map) {
    // Nothing grows between the deck and the windows, nor on the range.
    map.Plot({0, 18}, 0, 16);
    // The trees start at 48 units, outside the stands, whose far pair is about 42 units from the
    // deck.
    map.Strew({.radius = 130, .innerRadius = 48, .count = 240, .room = 4, .scale = {0.9f, 1.5f}},
              [](const Site& site, RandomSource& random) {
                  // One draw settles both the builder and the leaf colour, so a pine never gets a
                  // broadleaf's green from the list.
                  const bool isPine = random.Chance(0.35f);
                  (isPine ? BuildPine : BuildBroadleaf)(site, isPine ? Palette::Pine : random.Pick(GroundsLeaves),
                                                        random);
              });
    map.Strew({.radius = 480, .innerRadius = 140, .count = 3000, .room = 2, .highest = 90, .clumps = 50},
              [](const Site& site, RandomSource& random) { BuildDistantTree(site, Palette::Pine, true, random); });
    map.Strew({.radius = 60, .innerRadius = 20, .count = 60, .room = 1.2f},
              [](const Site& site, RandomSource& random) { BuildBush(site, random.Pick(GroundsLeaves), random); });
    map.Strew({.radius = 60, .innerRadius = 30, .count = 24, .room = 2, .scale = {0.4f, 1}},
              [](const Site& site, RandomSource& random) { BuildRocks(site, Palette::Stone, random); });
    // The flowers reach 48 units, just to where the trees begin.
    map.StrewMeadow({0, 0}, 48, std::array{Palette::Snow, Palette::Gold, Palette::Red});
}

} // namespace

const World& TournamentGroundsWorld() {
    // The lambda runs on the first call only, and later calls return the same object, so
    // references to it stay valid until the program ends.
    static const World world = [] {
        WorldBuilder map(TournamentValley(), Lists);
        LayOutTheLists(map);
        RaiseTheStands(map);
        PitchThePavilions(map);
        BuildTheCastle(map);
        PlantTheValley(map);
        return map.Finish(Noon);
    }();
    return world;
}

} // namespace Halvesk
