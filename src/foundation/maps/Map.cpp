/*
 * Chooses among a map's three parallel sets of scenes and lighting. The methods for loading follow
 * the running asset tier and, on mobile, the headset's tier; the ones for builds follow the target
 * alone. In both, stages take precedence over a split environment.
 */
#include "foundation/maps/Map.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/InCurrentLanguage.h"

#include <algorithm>

namespace Halvesk {
namespace {

// Returns a reference to one of its arguments, so they must outlive the result; the callers pass
// members of the map.
template <class T>
const T& ForHeadset(const T& lowTier, const T& highTier) {
    return GameInfoCore::HeadsetQualityType == HeadsetQualityType::HighQuality ? highTier : lowTier;
}

} // namespace

std::string MapRealtedTranslations::GetMapHealthTranslation() const {
    // The order here is En, Zn, Kr, while the fields are declared En, Kr, Zn.
    return InCurrentLanguage(lbMapHealthEn, lbMapHealthZn, lbMapHealthKr);
}

std::string MapRealtedTranslations::GetMapHasFallenTranslation() const {
    return InCurrentLanguage(lbMapHasFallenEn, lbMapHasFallenZn, lbMapHasFallenKr);
}

std::vector<MapNames> Map::GetInitialSceneNamesToLoad() const {
    if (IsUsingStagesScenes) {
        // Throws std::out_of_range if there is no first stage; the reader of maps.json asks for at
        // least one.
        return GetStagesSceneNamesToLoad().at(0).MapNames;
    }
    return isSpilttedIntoDifferentScenes ? GetSplittedEnviroSceneNamesToLoad() : std::vector<MapNames>();
}

const std::vector<StageSceneNames>& Map::GetStagesSceneNamesToLoad() const {
    return ForQuality(StagesSceneNamesPC, ForHeadset(StagesSceneNamesQuest1, StagesSceneNamesQuest2));
}

const std::vector<MapNames>& Map::GetSplittedEnviroSceneNamesToLoad() const {
    return ForQuality(enviroPC, ForHeadset(enviroMobile, enviroMobileQ2));
}

const QualitySettingsData& Map::GetMapQualitySettings(Quality quality) const {
    // The caller's quality decides between PC and mobile, but the running headset still picks the
    // mobile variant.
    return quality == Quality::PC ? qualitySettingsDataPC
                                  : ForHeadset(qualitySettingsDataMobile, qualitySettingsDataMobileQuest2);
}

const std::vector<StageSceneNames>& Map::GetStagesSceneNamesForBuild(TargetPlatform platform) const {
    return IsStandaloneHeadset(platform) ? StagesSceneNamesQuest2 : StagesSceneNamesPC;
}

const std::vector<MapNames>& Map::GetSplittedEnviroSceneNamesForBuild(TargetPlatform platform) const {
    return IsStandaloneHeadset(platform) ? enviroMobileQ2 : enviroPC;
}

std::vector<MapNames> Map::GetStagesMapNamesForBuild(TargetPlatform platform) const {
    std::vector<MapNames> scenes;
    for (const StageSceneNames& stage : GetStagesSceneNamesForBuild(platform)) {
        for (const MapNames scene : stage.MapNames) {
            // Stages may share scenes: {A, B} and {B, C} give A, B, C.
            if (std::ranges::find(scenes, scene) == scenes.end()) {
                scenes.push_back(scene);
            }
        }
    }
    return scenes;
}

std::vector<MapNames> Map::GetAdditionalSceneNamesForBuild(TargetPlatform platform) const {
    if (IsUsingStagesScenes) {
        return GetStagesMapNamesForBuild(platform);
    }
    return isSpilttedIntoDifferentScenes ? GetSplittedEnviroSceneNamesForBuild(platform) : std::vector<MapNames>();
}

} // namespace Halvesk
