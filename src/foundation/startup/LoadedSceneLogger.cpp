/*
 * Writes the name of each loaded scene to the log, from one listener added in Awake.
 */
#include "foundation/startup/LoadedSceneLogger.h"

#include "platform/system/Log.h"

namespace Halvesk {

void LoadedSceneLogger::Awake() {
    if (StayForTheProcess()) {
        Scenes::OnSceneLoaded.Add(this, [](Scene& scene, LoadMode) { Log::Banner("Loaded scene: {}", scene.Name()); });
    }
}

} // namespace Halvesk
