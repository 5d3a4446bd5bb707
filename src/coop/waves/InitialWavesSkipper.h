#pragma once

#include "platform/scene/Component.h"
#include "platform/system/GameState.h"

namespace Halvesk {

/// Lets a room that asks for it start at a later wave.
class InitialWavesSkipper : public Component {
public:
    /// Start-up takes this from the build's settings.
    static inline int WavesToSkipCount = 29;
    static inline const auto kept = GameState::Initial(WavesToSkipCount);

private:
    void Start() override;
};

} // namespace Halvesk
