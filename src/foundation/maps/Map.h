#pragma once

#include "foundation/game/Quality.h"
#include "foundation/game/TargetPlatform.h"
#include "foundation/maps/GameType.h"
#include "foundation/maps/MapNames.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Halvesk {

class Texture;

/// The scenes of one stage of an escort.
struct StageSceneNames {
    std::vector<Halvesk::MapNames> MapNames;
};

/// The texts that name what the players of a map defend.
struct MapRealtedTranslations {
    std::string lbMapHealthEn = "Town\nHealth";
    std::string lbMapHealthKr = lbMapHealthEn;
    std::string lbMapHealthZn = lbMapHealthEn;
    std::string lbMapHasFallenEn = "Your Town has fallen";
    std::string lbMapHasFallenKr = lbMapHasFallenEn;
    std::string lbMapHasFallenZn = lbMapHasFallenEn;

    /// In the current language.
    std::string GetMapHealthTranslation() const;
    std::string GetMapHasFallenTranslation() const;
};

/// A map's lighting on one tier.
struct QualitySettingsData {
    bool bakedGlobalIllumination = false;
    std::vector<std::shared_ptr<const Texture>> lightmapColors;
};

/// A level that can be played, or the menu, and the scenes that it is made of. One entry of data/maps.json.
struct Map {
    /// The level's own scene.
    MapNames MapName = MapNames::MainMenu;
    int BuildOrder = 0;
    std::vector<TargetPlatform> targetPlatforms;

    /// The environment lives in further scenes: for a low-tier headset, a high-tier one, and a PC.
    bool isSpilttedIntoDifferentScenes = false;
    std::vector<MapNames> enviroMobile;
    std::vector<MapNames> enviroMobileQ2;
    std::vector<MapNames> enviroPC;

    /// The further scenes come and go in stages.
    bool IsUsingStagesScenes = false;
    std::vector<StageSceneNames> StagesSceneNamesPC;
    std::vector<StageSceneNames> StagesSceneNamesQuest1;
    std::vector<StageSceneNames> StagesSceneNamesQuest2;

    Halvesk::GameType GameType = Halvesk::GameType::Waves;
    int MaximumNumberOfPlayersAllowed = 0;
    bool IsSkippingWaves = true;
    bool HasQuest1Compability = true;
    bool IsWeatherOnMap = false;
    bool IsMapAvailable = false;
    bool IsNewMap = false;
    /// Seconds after which the master removes an enemy that is still alive.
    float EnemiesTimeToDestroy = 80;
    /// How long a deathmatch lasts.
    int MatchMinutes = 25;

    /// The map's pictures, which content provides.
    std::shared_ptr<const Texture> NotSelectedSprite;
    std::shared_ptr<const Texture> SelectedSprite;
    Halvesk::MapRealtedTranslations MapRealtedTranslations;
    QualitySettingsData qualitySettingsDataPC;
    QualitySettingsData qualitySettingsDataMobile;
    QualitySettingsData qualitySettingsDataMobileQuest2;

    // For the running tier.
    /// What is loaded with the level: its first stage, else its environment, else nothing.
    std::vector<MapNames> GetInitialSceneNamesToLoad() const;
    const std::vector<StageSceneNames>& GetStagesSceneNamesToLoad() const;
    const std::vector<MapNames>& GetSplittedEnviroSceneNamesToLoad() const;
    const QualitySettingsData& GetMapQualitySettings(Quality quality) const;

    // What a build for that target must hold.
    const std::vector<StageSceneNames>& GetStagesSceneNamesForBuild(TargetPlatform platform) const;
    const std::vector<MapNames>& GetSplittedEnviroSceneNamesForBuild(TargetPlatform platform) const;
    /// Each scene once, where it first occurs.
    std::vector<MapNames> GetStagesMapNamesForBuild(TargetPlatform platform) const;
    std::vector<MapNames> GetAdditionalSceneNamesForBuild(TargetPlatform platform) const;
};

} // namespace Halvesk
