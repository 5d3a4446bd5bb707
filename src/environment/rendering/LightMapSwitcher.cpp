/*
 * Looks up a map's quality settings for one tier, then turns the lightmap sprites in them into the
 * scene's lightmaps. SetLightmaps reads what TakeQualitySettings stored, so the settings must be
 * taken first, as Init and SetMapLightmapsInEditor both do.
 */
#include "environment/rendering/LightMapSwitcher.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/game/ProjectSettings.h"
#include "foundation/maps/Maps.h"

namespace Halvesk {

void LightMapSwitcher::Init() {
    SetMapQualitySettings();
    SetLightmaps();
}

void LightMapSwitcher::SetMapQualitySettings() {
    const Map* current = GameInfoCore::MapInfo;
    TakeQualitySettings(current && maps ? maps->GetMapObjectBasedOnGivenMapName(current->MapName) : nullptr);
}

void LightMapSwitcher::SetMapQualitySettingsInEditor(std::string_view sceneName) {
    TakeQualitySettings(maps ? maps->GetMapObjectBasedOnGivenMapName(sceneName) : nullptr);
}

void LightMapSwitcher::TakeQualitySettings(const Map* map) {
    const Quality tier = projectSettings ? projectSettings->GameQuality : GameInfoCore::GameQuality;
    // A map that isn't found gives default settings, which also replace those of an earlier map.
    qualitySettings = map ? map->GetMapQualitySettings(tier) : QualitySettingsData{};
}

void LightMapSwitcher::SetLightmaps() {
    if (!qualitySettings.bakedGlobalIllumination) {
        return;
    }
    lightmapsColor = qualitySettings.lightmapColors;
    // Emptied first, so that a second run doesn't append to the lightmaps of the first.
    lightmaps.clear();
    for (const Sprite& color : lightmapsColor) {
        lightmaps.push_back({.lightmapColor = color});
    }
    LightmapSettings::lightmaps = lightmaps;
}

void LightMapSwitcher::SetMapLightmapsInEditor(std::string_view sceneName) {
    SetMapQualitySettingsInEditor(sceneName);
    SetLightmaps();
}

} // namespace Halvesk
