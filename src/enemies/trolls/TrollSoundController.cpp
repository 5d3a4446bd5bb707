/*
 * Plays a troll's sounds through separate audio sources, and the thud of a body hitting the
 * ground. Punch and death draw a random clip from a list at a pitch between 1 and 1.1, and an
 * empty list plays nothing. The scream, the stone pick-up and the thud simply start their own
 * source.
 */
#include "enemies/trolls/TrollSoundController.h"

#include "environment/sound/GenericPlaySoundController.h"
#include "platform/audio/AudioSource.h"

namespace Halvesk {
namespace {

constexpr float MinTrollPitch = 1;
constexpr float MaxTrollPitch = 1.1f;

} // namespace

void TrollSoundController::AnimationEventPlayOgreScream() {
    groarSound->Play();
}

void TrollSoundController::OnDeath() {
    if (deathClips.empty()) {
        return;
    }
    GenericPlaySoundController::PlayRandomSoundFromListWithRandomPitch(deathClips, deathSound.Get(), MinTrollPitch,
                                                                       MaxTrollPitch);
}

void TrollSoundController::PlayPickUpStoneSound() {
    if (!pickingUpSound->IsPlaying()) {
        pickingUpSound->Play();
    }
}

void TrollSoundController::PlayOgrePunchSound() {
    // A blow that comes while the last punch still sounds stays silent instead of cutting it off.
    if (!punchClips.empty() && !punchSound->IsPlaying()) {
        GenericPlaySoundController::PlayRandomSoundFromListWithRandomPitch(punchClips, punchSound.Get(), MinTrollPitch,
                                                                           MaxTrollPitch);
    }
}

// The pick-up and death sources are left alone.
void TrollSoundController::StopAllAudio() {
    groarSound->Stop();
    punchSound->Stop();
}

void WalkingEnemyHitGroundSoundController::OnHitGround() {
    hitGroundAudioSource->Play();
}

} // namespace Halvesk
