/*
 * Plays the death particles when the health controller raises its event, and writes one colour
 * into a set of blood particle systems.
 */
#include "enemies/death/DeathFXController.h"

#include "archery/hits/HealthStateController.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {

void DeathFXController::Enabled() {
    WhileEnabled(healthStateController->OnDied, &DeathFXController::PlayDeathParticle);
}

void DeathFXController::PlayDeathParticle() {
    deathParticle->Play();
}

void BloodColorSetter::SetBloodColor(const Color& colorToSet) {
    for (const Ref<ParticleSystem>& material : bloodMaterials) {
        material->color = colorToSet;
    }
}

} // namespace Halvesk
