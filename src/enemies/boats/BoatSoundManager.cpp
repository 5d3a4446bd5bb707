/*
 * Switches the boat's audio sources on and off, fading them out when asked to, and drives the
 * hull's animator. `fades` holds an entry for each source being faded, with its routine and the
 * volume to give back, and every way out of a fade restores that volume and drops the entry. The
 * animator part streams whether it is stopped, so that the other clients follow.
 */
#include "enemies/boats/BoatSoundManager.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"

#include <utility>

namespace Halvesk {

// Runs its body once, from Start or from the first switching of a source, whichever comes first.
void BoatSoundManager::GiveClips() {
    if (std::exchange(haveClips, true)) {
        return;
    }
    sailingAudioSource->clip = sailingSound;
    burningAudioSource->clip = burningSound;
    extinguishingAudioSource->clip = extinguishingSound;
}

void BoatSoundManager::Disabled() {
    // The routines end with the object: give every faded source its volume back.
    for (auto& [source, fade] : fades) {
        fade.routine.Stop();
        if (fade.audio) {
            fade.audio->volume = fade.volume;
        }
    }
    fades.clear();
}

// The routine stops first, so that it cannot lower the volume again, and the volume is read before
// the entry holding it is erased.
void BoatSoundManager::CancelFade(AudioSource& audio) {
    const auto fade = fades.find(&audio);
    if (fade == fades.end()) {
        return;
    }
    fade->second.routine.Stop();
    audio.volume = fade->second.volume;
    fades.erase(fade);
}

void BoatSoundManager::ToogleAudioSource(const Ref<AudioSource>& audio, bool shouldPlay) {
    if (!audio) {
        return;
    }
    // The boat switches its sailing sound on as it is enabled, which may come before this part's start.
    GiveClips();
    if (shouldPlay) {
        CancelFade(*audio);
        audio->Play();
    } else if (!shouldTurnOffSoundsSmoothly) {
        CancelFade(*audio);
        audio->Stop();
    } else if (!fades.contains(audio.Get()) && audio->IsPlaying()) {
        // A fade already under way goes on from where it is, rather than from a
        // volume it has lowered.
        const float volume = audio->volume;
        Fade& fade = fades[audio.Get()];
        fade = {.audio = audio, .volume = volume};
        fade.routine = StartRoutine(TurnOffSoundSmoothly(audio));
    }
}

Routine BoatSoundManager::TurnOffSoundSmoothly(Ref<AudioSource> audio) {
    const float volume = audio->volume;
    for (float elapsed = 0; elapsed <= turningOffTime;) {
        elapsed += Time::Delta();
        audio->volume = volume - volume * std::min(elapsed / turningOffTime, 1.0f);
        co_await NextFrame();
    }
    // Stopping comes before the volume returns, or the sound would be heard at full strength
    // again.
    audio->Stop();
    audio->volume = volume;
    fades.erase(audio.Get());
}

void BoatAnimatorController::PlayIdle() {
    boatAnimator->SetTrigger(isIdleId);
}

void BoatAnimatorController::PlayDocked() {
    boatAnimator->SetTrigger(isDockedId);
}

void BoatAnimatorController::PlaySinking() {
    boatAnimator->SetTrigger(isSinkingId);
}

void BoatAnimatorController::StopAllAnimations() {
    boatAnimator->SetEnabled(false);
}

// Acts only on a change, so a value that is streamed again does not touch the animator.
void BoatAnimatorController::SetIsAnimatorStopped(bool value) {
    if (value == isAnimatorStopped) {
        return;
    }
    if (value) {
        StopAllAnimations();
    } else {
        ResetElement();
    }
    isAnimatorStopped = value;
}

void BoatAnimatorController::ResetElement() {
    boatAnimator->SetEnabled(true);
}

void BoatAnimatorController::Exchange(Stream& stream) {
    // A received value goes through the setter, which switches the animator along with the flag.
    stream.Value(isAnimatorStopped, this, &BoatAnimatorController::SetIsAnimatorStopped);
}

} // namespace Halvesk
