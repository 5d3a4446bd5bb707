/*
 * Draws the veil through a renderer added on Awake, without shadows.
 */
#include "player/death/DeathEffect.h"

#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

void DeathEffect::Awake() {
    Object().Add<MeshRenderer>(veil, MakeMaterial(deathEffectShader)).castsShadows = false;
}

} // namespace Halvesk
