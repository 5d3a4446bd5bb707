#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace Halvesk {

class AudioSource;

/// Beside an animator: grunts at about every other cue of a celebration.
class OrcCelebrateSoundPlayer : public Component {
public:
    // Set by the template.
    int CelebrateSoundFrequency = 50; ///< The highest of the draws 0..99 that still grunts.
    Template gruntSound;

    void OnCelebrateGruntAnimationEvent();
};

/// Beside the source of the roar: hushes the breathing while that plays.
class RandomOrcRoar : public Component {
public:
    static constexpr float breathingVolume = 0.01f;
    static constexpr float hushedBreathingVolume = 0.003f;

    // Set by the template.
    Ref<AudioSource> Breathing;

private:
    void Start() override;
    void Update() override;

    Ref<AudioSource> roar;
};

/// Beside an animator: plays a step whenever a clip sets a foot down.
class FootstepsSoundBasedOnAnimationController : public Component {
public:
    // Set by the template.
    AudioClips audioClips;
    float minPitch = 0.9f;
    float maxPitch = 1.1f;

    void SetReferences(Ref<AudioSource> source) { audioSource = source; }
    void PlayFootstepsSound();

private:
    Ref<AudioSource> audioSource;
};

} // namespace Halvesk
