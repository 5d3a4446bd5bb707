#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// The signals of a match clock. Each call has a source of its own, so they overlap.
class TimerSound : public Component {
public:
    AudioClipRef soundCountDown;
    AudioClipRef soundCountDownEnd;
    AudioClipRef teleportSound;
    float VolumeSound = 1;

    void CreateDestroySoundLoop() { PlayFor(soundCountDown, 1); }
    void CreateDestroySoundEnd() { PlayFor(soundCountDownEnd, 1); }
    void CreateDestroySoundTeleport() { PlayFor(teleportSound, 2); }

private:
    void PlayFor(const AudioClipRef& clip, float seconds);
};

} // namespace Halvesk
