#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

/// In a release build, hides its scene's development objects and shows what takes their place.
class MainNonBuildGameObjectDisabler : public Component {
public:
    static inline bool shouldHideNonBuildGameObjects = false;

    std::vector<Ref<SceneObject>> objectsToDisable;
    std::vector<Ref<SceneObject>> objectsToEnable;

private:
    void Awake() override;
};

} // namespace Halvesk
