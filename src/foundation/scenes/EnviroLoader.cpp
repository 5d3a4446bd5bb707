/*
 * Starts the additive loads of a split level, counts them and raises OnEnviroLoad when the last
 * one reports back.
 */
#include "foundation/scenes/EnviroLoader.h"

#include "foundation/maps/Maps.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Log.h"

namespace Halvesk {

void EnviroLoader::Start() {
    const std::string& level = Scenes::Active().Name();
    if (const Map* map = maps->GetMapObjectBasedOnGivenMapName(level); !map) {
        Log::Error("The catalogue of maps lacks {}", level);
    } else if (map->isSpilttedIntoDifferentScenes) {
        for (const MapNames scene : map->GetInitialSceneNamesToLoad()) {
            const auto done = [loader = Ref<EnviroLoader>(this)] { loader->FinishLoading(); };
            // A load that returns false isn't counted, so nothing waits for it.
            if (Scenes::Load(EnumName(scene), LoadMode::Additive, done)) {
                ++scenesLoadings;
            }
        }
    }
    // Covers a level that isn't split, one the catalogue lacks, and one where no load began;
    // listeners get their event in these cases too.
    if (scenesLoadings == 0) {
        OnEnviroLoad();
    }
}

void EnviroLoader::FinishLoading() {
    if (--scenesLoadings == 0) {
        OnEnviroLoad();
    }
}

} // namespace Halvesk
