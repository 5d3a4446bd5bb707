#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/animation/NameHash.h"
#include "platform/audio/AudioClip.h"
#include "platform/network/NetworkedComponent.h"

#include <map>

namespace Halvesk {

class Animator;
class AudioSource;

/// The boat's sailing, burning, extinguishing and breaking sounds. Switching one off fades it out.
class BoatSoundManager : public Component {
public:
    // Set by the template.
    AudioClipRef sailingSound;
    AudioClipRef burningSound;
    AudioClipRef extinguishingSound;
    AudioClipRef destroySound;
    Ref<AudioSource> sailingAudioSource;
    Ref<AudioSource> burningAudioSource;
    Ref<AudioSource> extinguishingAudioSource;
    Ref<AudioSource> destroyAudioSource;
    bool shouldTurnOffSoundsSmoothly = true;
    float turningOffTime = 3;

    void ToggleSailingSound(bool shouldPlay) { ToogleAudioSource(sailingAudioSource, shouldPlay); }
    void ToggleBurningSound(bool shouldPlay) { ToogleAudioSource(burningAudioSource, shouldPlay); }
    void ToggleExtinguishingSound(bool shouldPlay) { ToogleAudioSource(extinguishingAudioSource, shouldPlay); }
    void ToggleDestroySound(bool shouldPlay) { ToogleAudioSource(destroyAudioSource, shouldPlay); }
    void ToogleAudioSource(const Ref<AudioSource>& audio, bool shouldPlay);
    /// One fade at a time for each source: switching it on cancels the fade and gives back its volume.
    Routine TurnOffSoundSmoothly(Ref<AudioSource> audio);

private:
    void Start() override { GiveClips(); }
    void Disabled() override;
    void GiveClips();

    struct Fade {
        Ref<AudioSource> audio;
        RoutineHandle routine;
        float volume = 0;
    };
    void CancelFade(AudioSource& audio);

    std::map<const AudioSource*, Fade> fades;
    bool haveClips = false;
};

/// The hull's idle rocking, its settling at the quay and its sinking.
class BoatAnimatorController : public NetworkedComponent, public IResetable {
public:
    const int isSinkingId = HashOfName("IsSinking");
    const int isDockedId = HashOfName("IsDocked");
    const int isIdleId = HashOfName("IsIdle");

    // Set by the template.
    Ref<Animator> boatAnimator;

    void PlayIdle();
    void PlayDocked();
    void PlaySinking();
    void StopAllAnimations();
    bool IsAnimatorStopped() const { return isAnimatorStopped; }
    void SetIsAnimatorStopped(bool value);
    void ResetElement() override;

private:
    void Exchange(Stream& stream) override;

    bool isAnimatorStopped = false;
};

} // namespace Halvesk
