/*
 * Plays or stops the aura's particles, with the system of the quality tier looked up at each call.
 */
#include "archery/hits/BodyDebuffEffect.h"

#include "foundation/game/Quality.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {

void BodyDebuffEffect::SetIsEnabled(bool enabled) {
    isEffectEnabled = enabled;
    if (enabled) {
        EnableVisualEffect();
    } else {
        DisableVisualEffect();
    }
}

void BodyDebuffEffect::EnableVisualEffect() {
    DebuffParticleSystem().Play();
}

void BodyDebuffEffect::DisableVisualEffect() {
    DebuffParticleSystem().Stop();
}

// Clears as well as stops, unlike DisableVisualEffect, so that a reused enemy does not start with
// old particles.
void BodyDebuffEffect::ResetElement() {
    DebuffParticleSystem().Clear();
    DisableVisualEffect();
}

ParticleSystem& BodyDebuffEffect::DebuffParticleSystem() const {
    return *ForQuality(particleSystemPC, particleSystemMobile);
}

} // namespace Halvesk
