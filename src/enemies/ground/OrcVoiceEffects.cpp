/*
 * Makes an enemy's grunts, breathing and footsteps, the first and last on calls from outside and
 * the breathing by a check at every update.
 */
#include "enemies/ground/OrcVoiceEffects.h"

#include "environment/sound/GenericPlaySoundController.h"
#include "foundation/pools/PrefabPoolController.h"
#include "platform/audio/AudioSource.h"

namespace Halvesk {

void OrcCelebrateSoundPlayer::OnCelebrateGruntAnimationEvent() {
    // With a frequency of 50 the draws 0 to 50 grunt, which is 51 of 100.
    if (AmbientRandom.Range(0, 100) <= CelebrateSoundFrequency) {
        PrefabPoolController::Instance()->InstantiateFromPool(gruntSound, Object().Position(), Object().Rotation());
    }
}

void RandomOrcRoar::Start() {
    roar = Get<AudioSource>();
}

void RandomOrcRoar::Update() {
    Breathing->volume = roar->IsPlaying() ? hushedBreathingVolume : breathingVolume;
}

void FootstepsSoundBasedOnAnimationController::PlayFootstepsSound() {
    GenericPlaySoundController::PlayRandomSoundFromListWithRandomPitch(audioClips, audioSource, minPitch, maxPitch);
}

} // namespace Halvesk
