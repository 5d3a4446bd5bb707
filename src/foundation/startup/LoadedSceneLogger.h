#pragma once

#include "platform/scene/SceneService.h"

namespace Halvesk {

/// Logs every scene that is loaded. One lives for the whole process.
class LoadedSceneLogger : public Component, public SceneService<LoadedSceneLogger> {
    void Awake() override;
};

} // namespace Halvesk
