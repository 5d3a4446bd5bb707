#pragma once

#include "platform/audio/AudioSource.h"

namespace Halvesk {

class Animator;
class HealthStateController;

/// On a foot's trigger: sounds when a living creature sets it on the ground.
class WalkSound : public Component {
public:
    std::string _tag = "Terrain";
    Ref<HealthStateController> healthStateController;
    Ref<AudioSource> walk;
    AudioClips clips;

private:
    void TriggerEntered(Collider& other) override;
};

/// The steps of one looping animation.
struct StepSound {
    AudioClipRef soundClip;
    std::vector<float> soundPlayMomentsInAnimationInSeconds;
    std::string animationStateName;
};

/// Plays footsteps in time with an animator. A step that fell between two frames starts that far into its clip.
class StepSoundController : public Component {
public:
    std::vector<StepSound> stepSounds;
    Ref<Animator> animator;
    Ref<AudioSource> stepAudioSource;

private:
    void Update() override;
    void PlayDueStep(const StepSound& steps, const struct AnimatorStateInfo& state);

    float lastStepTime = -1;
    int lastAnimationStateHash = -1;
    bool changedAnimationStateFromLastStepSound = false;
};

} // namespace Halvesk
