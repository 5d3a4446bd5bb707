/*
 * Fades a coat of frost in and out on a set of renderers. A single clock, fadingActualTime, runs
 * between 0 and fadingDuration and sets the ice amount in both directions. Enabling swaps in the
 * ice materials and wakes Update, while disabling only turns the clock round. Update then melts
 * the coat and, once the clock is at zero, puts the default materials back and switches the
 * component off.
 */
#include "enemies/freezing/BodyFreezeEffect.h"

#include "enemies/freezing/FreezeController.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {

void BodyFreezeEffect::EnableVisualEffect() {
    SetEnabled(true);
    particleSystem->Play();
    isFadingInMaterial = true;
    isFadingOutMaterial = false;
    UseMaterials(&BodyVisualEffectRendererData::iceMaterials);
    // Adds no time, but writes the current amount into the materials just set. A coat renewed
    // while half melted thus grows on from where it was.
    Fade(0);
}

void BodyFreezeEffect::DisableVisualEffect() {
    particleSystem->Stop();
    isFadingInMaterial = false;
    isFadingOutMaterial = true;
}

void BodyFreezeEffect::SetInitialState() {
    UseMaterials(&BodyVisualEffectRendererData::defaultMaterials);
    isFadingInMaterial = false;
    isFadingOutMaterial = false;
    fadingActualTime = 0;
    SetEnabled(false);
}

void BodyFreezeEffect::Update() {
    if (isFadingInMaterial && fadingActualTime < fadingDuration) {
        Fade(Time::Delta());
    } else if (isFadingOutMaterial && fadingActualTime <= 0) {
        // Tested before the melting step, so the frame after the clock reaches zero ends the
        // effect.
        SetInitialState();
    } else if (isFadingOutMaterial && !IsFrozen()) {
        // Melting runs slower than growing: with a duration of 0.7 and a multiplier of 0.33, a
        // full coat takes about 2.1 seconds to go.
        Fade(-Time::Delta() * fadingOutMultiplier);
    }
}

bool BodyFreezeEffect::IsFrozen() const {
    return freezeController && freezeController->IsFrozen();
}

void BodyFreezeEffect::Fade(float seconds) {
    fadingActualTime = Clamp(fadingActualTime + seconds, 0, fadingDuration);
    for (const BodyVisualEffectRendererData& group : renderersData) {
        for (const Ref<MeshRenderer>& renderer : group.renderers) {
            for (int slot = 0; slot < renderer->SlotCount(); ++slot) {
                renderer->OwnMaterial(slot).iceAmount = fadingActualTime / fadingDuration * maxEffectAmount;
            }
        }
    }
}

void BodyFreezeEffect::UseMaterials(std::vector<SharedMaterial> BodyVisualEffectRendererData::*materials) {
    // Freezing puts its own materials on the body, and neither the frost nor its end may replace
    // them.
    if (IsFrozen()) {
        return;
    }
    for (const BodyVisualEffectRendererData& group : renderersData) {
        for (const Ref<MeshRenderer>& renderer : group.renderers) {
            renderer->SetMaterials(group.*materials);
        }
    }
}

} // namespace Halvesk
