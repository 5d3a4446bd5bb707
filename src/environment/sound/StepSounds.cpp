/*
 * Plays footsteps either when a tagged trigger touches a character that is alive, or by the time
 * within the current animation. For the latter, Update finds the entry for the animator's state
 * and PlayDueStep plays the moment that is due.
 */
#include "environment/sound/StepSounds.h"

#include "archery/hits/HealthStateController.h"
#include "environment/sound/GenericPlaySoundController.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"

namespace Halvesk {

void WalkSound::TriggerEntered(Collider& other) {
    if (other.Tag() == _tag && healthStateController->CurrentHealthPoints() > 0) {
        GenericPlaySoundController::PlayRandomSoundFromListWithRandomPitch(clips, walk, 1, 1.1f);
    }
}

void StepSoundController::Update() {
    const AnimatorStateInfo state = animator->CurrentState();
    // The flag stays up until a step sounds, so a moment of the new state can play even if it
    // equals lastStepTime.
    if (state.nameHash != lastAnimationStateHash) {
        changedAnimationStateFromLastStepSound = true;
    }
    const auto steps =
        std::ranges::find_if(stepSounds, [&](const StepSound& entry) { return state.Is(entry.animationStateName); });
    if (steps != stepSounds.end()) {
        PlayDueStep(*steps, state);
    }
    lastAnimationStateHash = state.nameHash;
}

void StepSoundController::PlayDueStep(const StepSound& steps, const AnimatorStateInfo& state) {
    // Whole loops are dropped: a normalized time of 2.25 in a state 2 seconds long gives 0.5.
    const float position = state.length * Repeat(state.normalizedTime, 1);
    for (const float moment : steps.soundPlayMomentsInAnimationInSeconds) {
        // Exact comparison works here, because lastStepTime is a copy of a listed moment.
        if (moment == lastStepTime && !changedAnimationStateFromLastStepSound) {
            continue;
        }
        // A moment stays due while its clip would last, in animation time: 0.4 with a clip of 0.3
        // seconds at speed 2 is due until 1.0.
        if (moment < position && position < moment + steps.soundClip->Length() * state.speed) {
            changedAnimationStateFromLastStepSound = false;
            lastStepTime = moment;
            stepAudioSource->clip = steps.soundClip;
            // The lateness goes from animation time to real seconds: 0.2 at speed 2 is 0.1.
            stepAudioSource->Play((position - moment) / state.speed);
            return;
        }
    }
}

} // namespace Halvesk
