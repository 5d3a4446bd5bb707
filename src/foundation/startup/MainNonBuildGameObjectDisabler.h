#pragma once

#include "platform/scene/Component.h"
#include "platform/system/GameState.h"

#include <vector>

namespace Halvesk {

/// In a release build, hides its scene's development objects and shows what takes their place.
class MainNonBuildGameObjectDisabler : public Component {
public:
    static inline bool shouldHideNonBuildGameObjects = false;
    static inline const auto kept = GameState::Initial(shouldHideNonBuildGameObjects);

    std::vector<Ref<SceneObject>> objectsToDisable;
    std::vector<Ref<SceneObject>> objectsToEnable;

private:
    void Awake() override;
};

} // namespace Halvesk
