#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

/// Loads a level after a delay in unscaled seconds.
class SceneLoaderProcessor : public Component {
public:
    /// Ignored while another load is pending.
    void StartLoadingSceneOverTime(float delay, std::string scene);
    /// Replaces a pending load.
    void PrepareValuesForSceneLoading(float delay, std::string scene);

private:
    void Update() override;

    bool isLoadingScene = false;
    float timeToLoadScene = 0;
    float timePassed = 0;
    std::string sceneToLoad;
};

} // namespace Halvesk
