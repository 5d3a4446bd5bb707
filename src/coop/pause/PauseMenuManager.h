#pragma once

#include "platform/scene/SceneService.h"

namespace Halvesk {

/// Marks the root of the pause menu, which follows the player from platform to platform.
class PauseMenuManager : public Component, public SceneService<PauseMenuManager> {
public:
    Ref<SceneObject> PauseMenuRootTransform;

private:
    void Awake() override;
};

} // namespace Halvesk
