/*
 * Ties map names to the functions that build their scenes, and gives each playable map its
 * picture. A map has a level scene with the rules of its match and environment scenes for three
 * tiers of detail, both drawn from one world. Most maps pass their world as a function, so that it
 * is first called when a scene is built and registering stays cheap. Escort maps differ: their
 * world is fetched at once, because its list of parts says which scenes to register. Pictures are
 * kept in a cache shared by all callers.
 */
#include "content/scenes/maps/MapScenes.h"

#include "content/Builds.h"
#include "content/scenes/DeathMatchScene.h"
#include "content/scenes/EscortScene.h"
#include "content/scenes/WaveMatchScene.h"
#include "content/scenes/maps/Bay.h"
#include "content/scenes/maps/DevelopmentRange.h"
#include "content/scenes/maps/ElvenTownDevelopment.h"
#include "content/scenes/maps/EscortLand.h"
#include "content/scenes/maps/Worlds.h"
#include "content/templates/escort/CartTemplates.h"
#include "platform/rendering/Png.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

#include <map>

namespace Halvesk {
namespace {

using WorldSource = const World& (*)();
using DeathMatchWorldSource = const DeathMatchWorld& (*)();

/// The scenes are those of the low, the medium and the high tier. A map with one mobile scene names it twice, and
/// both headsets of that tier see the low tier's.
template <typename Source>
void RegisterEnvironments(Source world, const std::array<MapNames, 3>& scenes, SceneryUse use = SceneryUse::Other) {
    // A template, because wave maps and deathmatches return different world types; all it asks of
    // either is a scenery member.
    for (const SceneryDetail detail : {SceneryDetail::Low, SceneryDetail::Medium, SceneryDetail::High}) {
        // The detail doubles as an index into the names, so Low, Medium and High must keep the
        // values 0, 1 and 2.
        const auto tier = static_cast<std::size_t>(detail);
        // Castle, for example, gives its mobile scene for tiers 0 and 1: tier 1 is passed over,
        // the mobile scene keeps Low, and the PC scene gets High. Without this the same name would
        // be registered a second time with Medium. Testing the tier first keeps the index from
        // going below 0.
        if (tier > 0 && scenes[tier] == scenes[tier - 1]) {
            continue;
        }
        // The function, the detail and the use are captured by value, since the scene is built
        // long after this call has returned.
        Scenes::Register(ToText(scenes[tier]),
                         [world, detail, use](Scene& scene) { world().scenery.AddTo(scene, detail, use); });
    }
}

using DevelopmentTools = void (*)(Scene&, const WaveMapLayout&);

/// A map's developers' tools are built only outside release builds.
void RegisterWaveMap(MapNames level, WorldSource world, const std::array<MapNames, 3>& environments,
                     DevelopmentTools developmentTools = nullptr, const WaveMatchVariant& variant = {}) {
    // The variant is copied into the function. Callers pass it as a temporary, and a reference to
    // it would dangle by the time the scene is built.
    Scenes::Register(ToText(level), [world, developmentTools, variant](Scene& scene) {
        BuildWaveMatch(scene, world().layout, variant);
        // Maps without tools pass null, so the pointer is tested before it is called. The kind of
        // build is looked up when the scene is built, not when it is registered.
        if (developmentTools && !BuildSettings().IsReleaseBuild) {
            developmentTools(scene, world().layout);
        }
    });
    RegisterEnvironments(world, environments, SceneryUse::WaveMatch);
    // Both states of the map's button share one sprite, so being selected does not change the
    // picture.
    EditMap(level).SelectedSprite = EditMap(level).NotSelectedSprite = MapPicture(level);
}

/// The level scene itself comes with the rules of a deathmatch.
void RegisterDeathMatchMap(MapNames level, DeathMatchWorldSource world, const std::array<MapNames, 3>& environments) {
    Scenes::Register(ToText(level), [world](Scene& scene) { BuildDeathMatch(scene, world().layout); });
    RegisterEnvironments(world, environments);
    EditMap(level).SelectedSprite = EditMap(level).NotSelectedSprite = MapPicture(level);
}

/// A stage scene is made when it loads, away from the frames, and let go of when it is unloaded.
void RegisterEscortParts(const EscortWorld& world) {
    // Every part has a scene for each of the three tiers, and each scene builds its own scenery
    // when it loads. The first function makes the parts and the second, which knows the detail,
    // puts them into the scene.
    for (const EscortPart& part : world.parts) {
        for (const SceneryDetail detail : {SceneryDetail::Low, SceneryDetail::Medium, SceneryDetail::High}) {
            Scenes::Register(
                ToText(part.scenes[static_cast<std::size_t>(detail)]),
                [build = part.build]() -> Scenes::Parts {
                    // The scenery is held as shared and const, so nothing may change it once it
                    // has been handed over. Its solids are prepared here, while loading, rather
                    // than left for the step that adds it to the scene.
                    auto scenery = std::make_shared<const Scenery>(build());
                    scenery->PrepareSolids();
                    return scenery;
                },
                [detail](Scene& scene, const Scenes::Parts& parts) {
                    // The parts arrive without their type; the type named here must be the one
                    // made by the function above.
                    Scenes::PartsOf<Scenery>(parts).AddTo(scene, detail);
                });
        }
    }
}

// The world is captured by reference and read whenever the level is built, so it has to outlive
// the registration. A temporary must not be passed. The layout and the cart's template are made
// afresh for each build.
void RegisterEscortMap(MapNames level, const EscortWorld& world, Template (*cart)()) {
    Scenes::Register(ToText(level),
                     [level, &world, cart](Scene& scene) { BuildEscortMatch(scene, level, world.layout(), cart()); });
    RegisterEscortParts(world);
    EditMap(level).SelectedSprite = EditMap(level).NotSelectedSprite = MapPicture(level);
}

// Looks for the picture under the map's own name, as in pictures/Castle.png. If it cannot be read,
// a warning is logged and a single slate pixel stands in, so that the caller always gets a bitmap.
Bitmap ReadMapPicture(MapNames map) {
    const std::filesystem::path file = Folders::Current().assets / "pictures" / (ToText(map) + ".png");
    std::optional<Bitmap> picture = ReadPng(file);
    if (!picture) {
        Log::Warning("Cannot read the map picture {}", file.string());
        return {1, 1, {Packed(Palette::Slate)}};
    }
    // Moves the bitmap out of the optional; returning it plainly would copy all its pixels.
    return std::move(*picture);
}

} // namespace

// Maps differ mainly in their variant: one that is left out keeps the default wave match, while
// addSpawners and addMore bring in a map's own enemies and extras. A new map needs its names in
// MapNames and a picture file named after its level.
void RegisterMapScenes() {
    using enum MapNames;
    RegisterEnvironments(MenuWorld, {MainMenu_Mobile, MainMenu_Quest2, MainMenu_PC});
    RegisterEnvironments(TournamentGroundsWorld, {TournamentMenuEnvironment_Mobile, TournamentMenuEnvironment_Quest2,
                                                  TournamentMenuEnvironment_PC});
    RegisterWaveMap(ElvenTown, ElvenTownWorld,
                    {ElvenTownEnvironmentMobile, ElvenTownEnvironmentQ2, ElvenTownEnvironmentPC},
                    AddElvenTownDevelopmentTools, {.addMore = AddElvenTownWaterMill});
    RegisterWaveMap(HumanCastle, HumanCastleWorld,
                    {HumanCastleEnvironmentMobile, HumanCastleEnvironmentQ2, HumanCastleEnvironmentPC});
    RegisterWaveMap(
        TheLastStronghold, TheLastStrongholdWorld,
        {TheLastStrongholdEnvironmentMobile, TheLastStrongholdEnvironmentQuest2, TheLastStrongholdEnvironmentPC},
        nullptr, {.addSpawners = AddTheLastStrongholdSpawners});
    RegisterWaveMap(Bay, BayWorld, {BayEnvironmentMobile, BayEnvironmentQuest2, BayEnvironmentPC}, nullptr,
                    {.addSpawners = AddBayEnemies, .addMore = AddBayWaterAndArrows});
    // The return type is spelled out because a lambda without it would return a SpawnController by
    // value instead of the reference that is wanted.
    RegisterWaveMap(HumanVillage, HumanVillageWorld,
                    {HumanVillageEnvironmentMobile, HumanVillageEnvironmentQ2, HumanVillageEnvironmentPC}, nullptr,
                    {.addSpawners = [](Scene& scene, const auto& entrances, const auto& air) -> SpawnController& {
                        return AddWaveMapSpawners(scene, "HumanVillage", entrances, air);
                    }});
    RegisterWaveMap(AncientTemple, AncientTempleWorld,
                    {AncientTempleEnvironmentMobile, AncientTempleEnvironmentQ2, AncientTempleEnvironmentPC}, nullptr,
                    {.addSpawners = [](Scene& scene, const auto& entrances, const auto& air) -> SpawnController& {
                        return AddWaveMapSpawners(scene, "AncientTemple", entrances, air);
                    }});
    RegisterWaveMap(WinterMountains, WinterMountainsWorld,
                    {WinterMountains_Mobile, WinterMountains_Quest2, WinterMountains_PC}, nullptr,
                    {.addSpawners = [](Scene& scene, const auto& entrances, const auto& air) -> SpawnController& {
                        return AddWaveMapSpawners(scene, "WinterMountains", entrances, air);
                    }});
    // The mobile scene is named twice on purpose, which gives the medium tier the low tier's
    // scene.
    RegisterWaveMap(Castle, CastleWorld, {CastleEnvironmentMobile, CastleEnvironmentMobile, CastleEnvironmentPC},
                    nullptr,
                    {.addSpawners = [](Scene& scene, const auto& entrances, const auto& air) -> SpawnController& {
                        return AddWaveMapSpawners(scene, "Castle", entrances, air);
                    }});
    RegisterWaveMap(DarkVillage, DarkVillageWorld, {DarkVillage_Mobile, DarkVillage_Mobile, DarkVillage_PC}, nullptr,
                    {.addSpawners = [](Scene& scene, const auto& entrances, const auto& air) -> SpawnController& {
                        return AddWaveMapSpawners(scene, "DarkVillage", entrances, air);
                    }});
    RegisterWaveMap(Town, TownWorld, {TownEnvironmentMobile, TownEnvironmentMobile, TownEnvironmentPC}, nullptr,
                    {.addSpawners = [](Scene& scene, const auto& entrances, const auto& air) -> SpawnController& {
                        return AddWaveMapSpawners(scene, "Town", entrances, air);
                    }});
    RegisterDeathMatchMap(DeathMatchMap, DeathMatchMapWorld,
                          {DeathMatchMapEnvironmentMobile, DeathMatchMapEnvironmentQ2, DeathMatchMapEnvironmentPC});
    RegisterDeathMatchMap(
        WinterDeathMatch, WinterDeathMatchWorld,
        {WinterDeathMatchEnvironment_Mobile, WinterDeathMatchEnvironment_Quest2, WinterDeathMatchEnvironment_PC});
    // Every build has the range, so that any can follow a room there; only those that are not release builds offer it.
    Scenes::Register(ToText(TemplateWave), [](Scene& scene) { BuildDevelopmentRange(scene); });
    // The range is registered by hand, as its level is built by a function of its own and not from
    // a wave map's layout. Its environments and picture are set up like the others'.
    RegisterEnvironments(DevelopmentRangeWorld,
                         {TemplateWaveEnvironmentMobile, TemplateWaveEnvironmentQ2, TemplateWaveEnvironmentPC});
    EditMap(TemplateWave).SelectedSprite = EditMap(TemplateWave).NotSelectedSprite = MapPicture(TemplateWave);
    // The world is called here, not passed as a function, so whatever it builds on its first call
    // is built during registration.
    RegisterEscortMap(EscortThePayload_HV_LS, EscortThePayloadWorld(), CarriageCartTemplate);
    RegisterEscortMap(DwarfMine, DwarfMineEscortWorld(), DwarfTroopCartTemplate);
    RegisterDeathMatchMap(DwarfMineDeathMatch, DwarfMineDeathMatchWorld,
                          {DwarfMineDeathMatchEnvironment_Quest1, DwarfMineDeathMatchEnvironment_Quest2,
                           DwarfMineDeathMatchEnvironment_PC});
}

// Returns one shared texture for each map, however often it is asked for.
Sprite MapPicture(MapNames map) {
    static std::map<MapNames, Sprite> pictures;
    Sprite& picture = pictures[map];
    // Looking up a new map has just put an empty sprite into the cache, and this fills it through
    // the reference. The texture is given a function that holds the map by value, so the function
    // stays valid after this call.
    if (!picture) {
        picture = std::make_shared<Texture>([map] { return ReadMapPicture(map); });
    }
    return picture;
}

} // namespace Halvesk
