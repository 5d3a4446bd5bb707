/*
 * Puts ice materials on the renderers it is given and raises their ice amount over
 * creatingIceDuration, then disables itself; the list is kept so that a reset can clear the same
 * renderers.
 */
#include "enemies/freezing/IceMaterialAnimator.h"

#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

void IceMaterialAnimator::AnimateIce(std::vector<Coat> coats) {
    iceRendererData = std::move(coats);
    for (const Coat& coat : iceRendererData) {
        coat.renderer->SetMaterial(coat.material);
    }
    // The clock is not rewound here; only ResetElement returns it to zero, so a reset must come
    // between two coats.
    SetEnabled(true);
}

void IceMaterialAnimator::ResetElement() {
    for (const Coat& coat : iceRendererData) {
        coat.renderer->Properties().iceAmount.reset();
    }
    creatingIceActualTime = 0;
    SetEnabled(false);
}

void IceMaterialAnimator::Update() {
    // The amount is written before the clock advances, so the first frame shows no ice yet.
    for (const Coat& coat : iceRendererData) {
        coat.renderer->Properties().iceAmount = creatingIceActualTime / creatingIceDuration;
    }
    creatingIceActualTime += Time::Delta();
    SetEnabled(creatingIceActualTime < creatingIceDuration);
}

} // namespace Halvesk
