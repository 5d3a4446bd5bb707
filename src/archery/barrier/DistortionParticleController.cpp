/*
 * Fades a ripple's alpha and glow linearly from their initial values to 0, then disables itself.
 */
#include "archery/barrier/DistortionParticleController.h"

#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

void DistortionParticleController::Awake() {
    const Material& material = rippleRenderer->OwnMaterial();
    initialColor = material.color;
    initialValue = material.glow;
}

void DistortionParticleController::Update() {
    currentDuration += Time::Delta();
    // With a duration of 0.8 s, 0.2 s leaves 0.75. The clamp makes the last frame exactly 0.
    const float left = 1 - Clamp01(currentDuration / duration);
    Material& material = rippleRenderer->OwnMaterial();
    material.color = initialColor.WithAlpha(initialColor.a * left);
    material.glow = initialValue * left;
    SetEnabled(currentDuration < duration);
}

} // namespace Halvesk
