/*
 * Holds one pending level and adds up frame times until its delay has passed, then loads it
 * through the network.
 */
#include "foundation/scenes/SceneLoaderProcessor.h"

#include "platform/network/Network.h"
#include "platform/system/Log.h"

namespace Halvesk {

void SceneLoaderProcessor::StartLoadingSceneOverTime(float delay, std::string scene) {
    if (isLoadingScene) {
        Log::Info("Can't load two scenes at once. Currently {} is being loaded.", sceneToLoad);
        return;
    }
    PrepareValuesForSceneLoading(delay, std::move(scene));
}

void SceneLoaderProcessor::PrepareValuesForSceneLoading(float delay, std::string scene) {
    sceneToLoad = std::move(scene);
    isLoadingScene = true;
    // The clock starts again, so a replacement waits its own full delay.
    timePassed = 0;
    timeToLoadScene = delay;
}

void SceneLoaderProcessor::Update() {
    if (!isLoadingScene) {
        return;
    }
    // Tested before this frame's time is added, so a delay of 0 loads in the next Update.
    if (timePassed >= timeToLoadScene) {
        Network::LoadLevel(sceneToLoad);
        isLoadingScene = false;
    } else {
        timePassed += Time::UnscaledDelta();
    }
}

} // namespace Halvesk
