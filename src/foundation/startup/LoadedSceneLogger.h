#pragma once

#include "foundation/scenes/ProcessService.h"

namespace Halvesk {

/// Logs every scene that is loaded.
class LoadedSceneLogger : public Component, public ProcessService<LoadedSceneLogger> {
    void Awake() override;
};

} // namespace Halvesk
