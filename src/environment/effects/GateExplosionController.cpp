/*
 * Starts the gate's particle effect and then sequences its sounds frame by frame. DestroyCity only
 * raises a flag and plays the particles; Update plays the explosion once and, when that is over,
 * the fire.
 */
#include "environment/effects/GateExplosionController.h"

#include "foundation/game/Quality.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/audio/AudioSource.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {

Ref<SceneObject> GateExplosionController::ParticleObject() const {
    return ForQuality(particleObject, particleObjectMobile);
}

void GateExplosionController::DestroyCity() {
    const Ref<SceneObject> effect = ParticleObject();
    if (!effect) {
        return;
    }
    isCityDestroyedSoundsPlaying = true;
    effect->SetActive(true);
    for (const Ref<ParticleSystem>& particles : effect->GetAllInChildren<ParticleSystem>()) {
        // The list already holds the nested systems, so each is started by itself.
        particles->Play(WithChildren::No);
    }
}

void GateExplosionController::Update() {
    if (!isCityDestroyedSoundsPlaying) {
        hasExplosionSoundFinnished = false;
        ExplosionAudioSource->Stop();
        FireAudioSource->Stop();
        return;
    }
    // With sounds switched off the explosion waits, and the fire waits with it.
    if (!ExplosionAudioSource->IsPlaying() && !hasExplosionSoundFinnished && SettingsUtility::AreSoundsEnabled()) {
        ExplosionAudioSource->Play();
        hasExplosionSoundFinnished = true;
    }
    // Also starts the fire again whenever it has stopped.
    if (hasExplosionSoundFinnished && !ExplosionAudioSource->IsPlaying() && !FireAudioSource->IsPlaying()) {
        FireAudioSource->Play();
    }
}

} // namespace Halvesk
