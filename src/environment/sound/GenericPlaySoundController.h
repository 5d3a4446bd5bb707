#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/math/Random.h"

namespace Halvesk {

class AudioSource;

/// The draws that decide only what is heard and seen of the surroundings, kept apart from those of the rules.
inline constinit RandomSource AmbientRandom;

/// Plays sounds so that a repeat never sounds quite the same. The lists must not be empty.
class GenericPlaySoundController {
public:
    static const AudioClipRef& GetRandomClip(const AudioClips& audioClips);
    static void PlayRandomSoundFromList(const AudioClips& audioClips, AudioSource* audioSource);
    static void PlayRandomPitchSound(AudioSource* audioSource, float minPitch, float maxPitch);
    static void PlayRandomSoundFromListWithRandomPitch(const AudioClips& audioClips, AudioSource* audioSource,
                                                       float minPitch, float maxPitch);
};

} // namespace Halvesk
