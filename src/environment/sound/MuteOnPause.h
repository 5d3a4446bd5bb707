#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class AudioSource;

/// Pauses the source on its object while an offline match is paused.
class MuteOnPause : public Component {
public:
    void PauseSound() const;
    void UnPauseSound() const;

private:
    void Awake() override;

    Ref<AudioSource> soundToMute;
};

using OnGamePauseSoundPauser = MuteOnPause;

} // namespace Halvesk
