/*
 * Fades particle systems by scaling the alpha of their colours, always from the values saved at
 * the start, so a reset restores them exactly.
 */
#include "environment/effects/ParticlesFader.h"

#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {

void ParticlesFader::Start() {
    for (const Ref<ParticleSystem>& particles : Particles) {
        particleFaderElements.push_back({particles, particles->color});
    }
}

void ParticlesFader::Update() {
    for (const Element& element : particleFaderElements) {
        element.Particle->color.a = element.defaultColor.a * (1 - Clamp01(timer));
    }
    // A fade time of zero jumps to fully faded instead of dividing by zero.
    timer = fadeTime == 0 ? 1 : timer + Time::Delta() / fadeTime;
}

void ParticlesFader::ResetElement() {
    timer = 0;
    SetEnabled(false);
    for (const Element& element : particleFaderElements) {
        element.Particle->color = element.defaultColor;
    }
}

} // namespace Halvesk
