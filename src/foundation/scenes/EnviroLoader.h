#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

struct Maps;

/// Loads the environment scenes of its level, and tells everybody when they are in place.
class EnviroLoader : public Component {
public:
    static inline Event<> OnEnviroLoad;

    const Maps* maps = nullptr;

private:
    void Start() override;
    void FinishLoading();

    /// How many are still loading.
    int scenesLoadings = 0;
};

} // namespace Halvesk
