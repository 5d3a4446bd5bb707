/*
 * Starts a source when its component is enabled, at once or after a delay, with clip and pitch
 * drawn anew for each play if so set. A second component switches a source on 0.2 seconds after
 * its start.
 */
#include "environment/sound/OnEnableSoundPlayer.h"

#include "environment/sound/GenericPlaySoundController.h"

namespace Halvesk {

void OnEnableSoundPlayer::Enabled() {
    if (hasDelay) {
        StartRoutine(PlayAfterDelay());
    } else {
        PlaySound();
    }
}

Routine OnEnableSoundPlayer::PlayAfterDelay() {
    co_await Seconds(delay);
    PlaySound();
}

void OnEnableSoundPlayer::PlaySound() const {
    // With the flag off the source keeps the clip it has, and audioClips may be empty.
    if (isSettingRandomAudioClip) {
        audioSource->clip = GenericPlaySoundController::GetRandomClip(audioClips);
    }
    if (isSettingRandomPitch) {
        GenericPlaySoundController::PlayRandomPitchSound(audioSource, minPitch, maxPitch);
    } else {
        audioSource->Play();
    }
}

void WaterfallSoundDelayer::Start() {
    constexpr float Delay = 0.2f;
    CallAfter(Delay, [this] { waterfall->SetEnabled(true); });
}

} // namespace Halvesk
