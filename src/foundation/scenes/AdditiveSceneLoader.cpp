/*
 * Compares the scenes of the current stage with those of the next, so that scenes common to both
 * stay loaded. LoadScenes only reads the shared list and UnloadScenes replaces it, so LoadScenes
 * must run first. From A, B to B, C, the first call loads C and the second unloads A.
 */
#include "foundation/scenes/AdditiveSceneLoader.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "platform/system/Log.h"

#include <algorithm>

namespace Halvesk {

void AdditiveSceneLoader::LoadScenes(const std::vector<MapNames>& newMapNames) {
    for (const MapNames scene : newMapNames) {
        if (std::ranges::find(mapNamesLoaded, scene) == mapNamesLoaded.end()) {
            Scenes::Load(EnumName(scene), LoadMode::Additive);
        }
    }
}

void AdditiveSceneLoader::UnloadScenes(const std::vector<MapNames>& newMapNames) {
    for (const MapNames scene : mapNamesLoaded) {
        if (std::ranges::find(newMapNames, scene) == newMapNames.end()) {
            // Raised before the unload is requested, while listeners can still reach the scene.
            OnBeforeSceneUnload(scene);
            Log::Info("Unloading scene: {}", EnumName(scene));
            Scenes::Unload(EnumName(scene));
        }
    }
    mapNamesLoaded = newMapNames;
}

void AdditiveSceneLoader::Awake() {
    if (StayForTheProcess()) {
        Scenes::OnSceneLoaded.Add(this, &AdditiveSceneLoader::RememberInitialScenes);
    }
}

void AdditiveSceneLoader::RememberInitialScenes(Scene& /*scene*/, LoadMode mode) {
    // A single load replaces all scenes, so the list starts afresh; additive loads leave it alone.
    if (mode == LoadMode::Single && GameInfoCore::MapInfo) {
        mapNamesLoaded = GameInfoCore::MapInfo->GetInitialSceneNamesToLoad();
    }
}

} // namespace Halvesk
