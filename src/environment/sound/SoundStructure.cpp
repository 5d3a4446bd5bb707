/*
 * Copies a surface's blend and volume onto a source with a random clip and pitch, and can then
 * start it.
 */
#include "environment/sound/SoundStructure.h"

#include "environment/sound/GenericPlaySoundController.h"
#include "platform/audio/AudioSource.h"

namespace Halvesk {

void SoundStructure::GetRandomSound(Ref<AudioSource> audioSource) const {
    audioSource->spatialBlend = spatialBlend;
    audioSource->volume = volume;
    // An empty list throws here, when blend and volume have already been changed.
    audioSource->clip = GenericPlaySoundController::GetRandomClip(audioClips);
    audioSource->pitch = AmbientRandom.Range(minimumPitch, maxiumumPitch);
}

void SoundStructure::PlaySound(Ref<AudioSource> audioSource) const {
    GetRandomSound(audioSource);
    audioSource->Play();
}

} // namespace Halvesk
