/*
 * Plays a random clip from a list, either as the source's own clip or as a one-shot, and hands a
 * pooled object back once its source is silent.
 */
#include "environment/sound/AudioItem.h"

#include "environment/sound/GenericPlaySoundController.h"
#include "foundation/pools/PrefabPoolController.h"
#include "platform/system/Log.h"

namespace Halvesk {

void AudioItem::PlaySound() const {
    if (CheckClips()) {
        GenericPlaySoundController::PlayRandomSoundFromList(audioClips, audioSource);
    }
}

void AudioItem::PlayOneShotSound() const {
    if (CheckClips()) {
        audioSource->PlayOneShot(GenericPlaySoundController::GetRandomClip(audioClips));
    }
}

// Guards both ways of playing, since GetRandomClip throws on an empty list.
bool AudioItem::CheckClips() const {
    if (audioClips.empty()) {
        Log::Error("Missing audio clip");
    }
    return !audioClips.empty();
}

void AudioItemPoolElement::Update() {
    // Silence is the only test, so an element that had no clip to play goes back too.
    if (!audioItem.audioSource->IsPlaying()) {
        PrefabPoolController::Instance()->DestroyPoolElement(Object());
    }
}

} // namespace Halvesk
