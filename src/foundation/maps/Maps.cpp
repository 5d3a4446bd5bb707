/*
 * Builds the catalogue of maps from maps.json and answers lookups in it. Load turns each entry
 * into a Map through ReadMap, which reads match rules for all but menus. The lookups hand out
 * pointers into Maplist, so these hold only as long as the catalogue lives and its list is not
 * changed.
 */
#include "foundation/maps/Maps.h"

#include "platform/math/Random.h"
#include "platform/storage/Data.h"

#include <algorithm>

namespace Halvesk {
namespace {

/// A day.
constexpr int longestMatchMinutes = 24 * 60;

constexpr int mostPlayersInARoom = 255;

template <class Enum>
std::vector<Enum> ReadEnumList(const Data& list) {
    std::vector<Enum> values;
    for (const Data& item : list.Items()) {
        values.push_back(item.Enum<Enum>());
    }
    // An empty list counts as an error, so that a map names a target and each declared environment
    // or stage names a scene.
    if (values.empty()) {
        list.Fail("at least one entry");
    }
    return values;
}

std::vector<StageSceneNames> ReadStages(const Data& list) {
    std::vector<StageSceneNames> stages;
    for (const Data& stage : list.Items()) {
        stages.push_back({ReadEnumList<MapNames>(stage)});
    }
    // Map::GetInitialSceneNamesToLoad takes stage 0, so there must be one.
    if (stages.empty()) {
        list.Fail("at least one stage");
    }
    return stages;
}

void ReadFurtherScenes(const Data& entry, Map& map) {
    map.IsUsingStagesScenes = entry.Has("stages");
    // Stages count as a split even without an environment. An entry with both has both stored, and
    // Map then prefers the stages.
    map.isSpilttedIntoDifferentScenes = map.IsUsingStagesScenes || entry.Has("environment");
    if (entry.Has("environment")) {
        map.enviroPC = ReadEnumList<MapNames>(entry["environment"]["pc"]);
        map.enviroMobile = ReadEnumList<MapNames>(entry["environment"]["mobileLow"]);
        map.enviroMobileQ2 = ReadEnumList<MapNames>(entry["environment"]["mobileHigh"]);
    }
    if (map.IsUsingStagesScenes) {
        map.StagesSceneNamesPC = ReadStages(entry["stages"]["pc"]);
        map.StagesSceneNamesQuest1 = ReadStages(entry["stages"]["mobileLow"]);
        map.StagesSceneNamesQuest2 = ReadStages(entry["stages"]["mobileHigh"]);
    }
}

MapRealtedTranslations ReadMapTexts(const Data& health, const Data& hasFallen) {
    // Fills the struct by position, so this order must match its fields: En, Kr, Zn, first for
    // health, then for the fall.
    return {health["en"].String(),    health["kr"].String(),    health["zh_cn"].String(),
            hasFallen["en"].String(), hasFallen["kr"].String(), hasFallen["zh_cn"].String()};
}

void ReadMatchRules(const Data& entry, Map& map) {
    map.MaximumNumberOfPlayersAllowed = entry["maxPlayers"].Int(1, mostPlayersInARoom);
    map.IsMapAvailable = entry["isAvailable"].Bool();
    map.IsSkippingWaves = entry["canSkipWaves"].Bool();
    map.HasQuest1Compability = entry["suitsLowTier"].Bool();
    map.IsWeatherOnMap = entry["canRain"].Bool();
    map.EnemiesTimeToDestroy = entry["enemyLifetime"].Float(1);
    // Without the key the map keeps its default of 25.
    if (entry.Has("matchMinutes")) {
        map.MatchMinutes = entry["matchMinutes"].Int(1, longestMatchMinutes);
    }
    if (entry.Has("healthText")) {
        map.MapRealtedTranslations = ReadMapTexts(entry["healthText"], entry["hasFallenText"]);
    }
}

Map ReadMap(const Data& entry) {
    Map map;
    map.MapName = entry["name"].Enum<MapNames>();
    map.GameType = entry["gameType"].Enum<GameType>();
    map.BuildOrder = entry["buildOrder"].Int();
    map.targetPlatforms = ReadEnumList<TargetPlatform>(entry["targetPlatforms"]);
    ReadFurtherScenes(entry, map);
    // A menu keeps the defaults of Map, among them 0 players and not available.
    if (map.GameType != GameType::Menu) {
        ReadMatchRules(entry, map);
    }
    return map;
}

// Reads the whole catalogue only for the failures that this may bring up; the result is dropped.
const DataCheck mapsAreChecked([] { static_cast<void>(Maps::Load()); });

} // namespace

Maps Maps::Load() {
    Maps catalogue;
    for (const Data& entry : Data::Load("maps.json").Items()) {
        catalogue.Maplist.push_back(ReadMap(entry));
    }
    return catalogue;
}

const Map* Maps::GetMapObjectBasedOnGivenMapName(MapNames mapName) const {
    // With duplicate names the first entry wins.
    const auto found = std::ranges::find(Maplist, mapName, &Map::MapName);
    return found != Maplist.end() ? &*found : nullptr;
}

const Map* Maps::GetMapObjectBasedOnGivenMapName(std::string_view mapName) const {
    // An unknown name and a known one without a map both give null.
    const std::optional<MapNames> name = ParseEnum<MapNames>(mapName);
    return name ? GetMapObjectBasedOnGivenMapName(*name) : nullptr;
}

const Map* Maps::GetRandomWaveMap() const {
    std::vector<const Map*> waveMaps;
    for (const Map& map : Maplist) {
        if (map.GameType == GameType::Waves && map.IsMapAvailable) {
            waveMaps.push_back(&map);
        }
    }
    // Pick is reached only with at least one candidate; with none the result is null.
    return waveMaps.empty() ? nullptr : Random.Pick(waveMaps);
}

std::vector<const Map*> Maps::GetMapsForBuild(TargetPlatform platform) const {
    std::vector<const Map*> included;
    for (const Map& map : Maplist) {
        if (std::ranges::find(map.targetPlatforms, platform) != map.targetPlatforms.end()) {
            included.push_back(&map);
        }
    }
    // Stable, so maps with equal BuildOrder keep their order in maps.json: orders 2, 1, 1 for A,
    // B, C give B, C, A.
    std::ranges::stable_sort(included, {}, &Map::BuildOrder);
    return included;
}

} // namespace Halvesk
