#pragma once

#include "platform/scene/Component.h"
#include "platform/system/GameState.h"

namespace Halvesk {

/// Sets the master level, once in the life of the process.
class SoundVolumeInitializer : public Component {
public:
    // In decibels.
    float defaultVolume = 0;
    float picoVolume = 0;

private:
    void Start() override;

    static inline bool isInitialize = false;
    static inline const auto kept = GameState::Initial(isInitialize);
};

} // namespace Halvesk
