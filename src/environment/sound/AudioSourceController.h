/*
 * Passes a given or a randomly drawn clip to one source as a one-shot.
 */
#pragma once

#include "environment/sound/GenericPlaySoundController.h"
#include "platform/audio/AudioSource.h"

namespace Halvesk {

/// Plays overlapping sounds on one source.
class AudioSourceController : public Component {
public:
    Ref<AudioSource> audioSource;

    // The list must hold a clip: GetRandomClip throws on an empty one.
    void PlayRandomOneShoot(const AudioClips& audioClips) const {
        PlayOneShot(GenericPlaySoundController::GetRandomClip(audioClips));
    }
    void PlayOneShot(const AudioClipRef& audioClip) const { audioSource->PlayOneShot(audioClip); }
};

} // namespace Halvesk
