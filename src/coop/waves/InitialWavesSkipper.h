#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Lets a room that asks for it start at a later wave.
class InitialWavesSkipper : public Component {
public:
    /// Start-up takes this from the build's settings.
    static inline int WavesToSkipCount = 29;

private:
    void Start() override;
};

} // namespace Halvesk
