/*
 * Draws clips and pitches from AmbientRandom and starts them on a source. A drawn clip or pitch
 * stays on the source after the sound, so a later plain Play uses it again. The combined version
 * sets the clip first and leaves the pitch and the start to PlayRandomPitchSound.
 */
#include "environment/sound/GenericPlaySoundController.h"

#include "platform/audio/AudioSource.h"

#include <stdexcept>

namespace Halvesk {

const AudioClipRef& GenericPlaySoundController::GetRandomClip(const AudioClips& audioClips) {
    if (audioClips.empty()) {
        throw std::out_of_range("there is no clip to draw");
    }
    return AmbientRandom.Pick(audioClips);
}

void GenericPlaySoundController::PlayRandomSoundFromList(const AudioClips& audioClips, AudioSource* audioSource) {
    const Ref<AudioSource> source = audioSource;
    // An empty list throws here, before the source's clip or playback is touched.
    source->clip = GetRandomClip(audioClips);
    source->Play();
}

void GenericPlaySoundController::PlayRandomPitchSound(AudioSource* audioSource, float minPitch, float maxPitch) {
    const Ref<AudioSource> source = audioSource;
    source->pitch = AmbientRandom.Range(minPitch, maxPitch);
    source->Play();
}

void GenericPlaySoundController::PlayRandomSoundFromListWithRandomPitch(const AudioClips& audioClips,
                                                                        AudioSource* audioSource, float minPitch,
                                                                        float maxPitch) {
    const Ref<AudioSource> source = audioSource;
    source->clip = GetRandomClip(audioClips);
    PlayRandomPitchSound(source, minPitch, maxPitch);
}

} // namespace Halvesk
