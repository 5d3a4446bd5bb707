#pragma once

#include "platform/audio/AudioSource.h"

namespace Halvesk {

/// Plays a sound each time it is enabled.
class OnEnableSoundPlayer : public Component {
public:
    Ref<AudioSource> audioSource;
    bool isSettingRandomAudioClip = false;
    AudioClips audioClips;
    bool isSettingRandomPitch = false;
    float minPitch = 1;
    float maxPitch = 1;
    bool hasDelay = false;
    float delay = 0;

private:
    void Enabled() override;
    Routine PlayAfterDelay();
    void PlaySound() const;
};

/// Switches a source on a moment after the scene has begun.
class WaterfallSoundDelayer : public Component {
public:
    Ref<AudioSource> waterfall;

private:
    void Start() override;
};

} // namespace Halvesk
