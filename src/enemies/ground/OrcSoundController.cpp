/*
 * Plays an enemy's sounds, choosing a clip and varying the pitch at each play. The ordinary death
 * sound follows the animator's death event, while the other sounds are asked for by direct calls.
 * Both kinds of death share one source, whose volume a frozen death lowers and a reset restores.
 */
#include "enemies/ground/OrcSoundController.h"

#include "enemies/ground/DrawAnother.h"
#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "environment/sound/GenericPlaySoundController.h"
#include "platform/audio/AudioSource.h"

namespace Halvesk {

void OrcSoundController::PlayHitSound() {
    if (!hitClips.empty()) {
        Play(*hit, GenericPlaySoundController::GetRandomClip(hitClips));
    }
}

void OrcSoundController::PlayOrcDeathSound() {
    Play(*death, DrawAnother(deathClips, lastDeathClip));
}

void OrcSoundController::PlayOrcFrozenDeathSound() {
    // The lowered volume stays on the source until ResetElement.
    death->volume = freezeDeathVolume;
    Play(*death, DrawAnother(frozenDeathClips, lastFrozenDeathClip));
}

void OrcSoundController::PlayOrcFreezeSound() {
    Play(*freeze, GenericPlaySoundController::GetRandomClip(freezeClips));
}

void OrcSoundController::PlayRoarSound() {
    GenericPlaySoundController::PlayRandomPitchSound(roar, minPitch, maxPitchRoar);
}

void OrcSoundController::SetActiveWalkSound(bool shouldBeActive) {
    WalkSound->SetEnabled(shouldBeActive);
}

void OrcSoundController::SetRunSoundMaxDistance(float maxDistance) {
    RunSound->maxDistance = maxDistance;
}

void OrcSoundController::ResetElement() {
    // Only the first reset reads the volume from the source, so it must come before any frozen
    // death. With a source set to 1, a later reset finds 0.3 there but still puts back 1.
    defaultDeathVolume = defaultDeathVolume.value_or(death->volume);
    death->volume = *defaultDeathVolume;
}

void OrcSoundController::Enabled() {
    WhileEnabled(orcAnimatorController->OnDeathAnimationPlayed, &OrcSoundController::PlayOrcDeathSound);
}

void OrcSoundController::Play(AudioSource& source, const AudioClipRef& clip) const {
    source.clip = clip;
    GenericPlaySoundController::PlayRandomPitchSound(&source, minPitch, maxPitch);
}

} // namespace Halvesk
