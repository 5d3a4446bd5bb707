/*
 * Sets the drift bounds of two particle systems, fog and fragments, so that a burst follows the
 * blow. Both go through one helper, which centres the bounds on the blow's level direction and
 * widens them sideways. The helper keeps the vertical bounds it finds, so a caller that wants
 * other heights must set them first. Both systems have to be given before either adjustment is
 * called.
 */
#include "enemies/freezing/IceExplosionParticlesController.h"

#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {
namespace {

/// Makes the particles drift along the blow. They spread by `spread` on both level axes, or only a little on one.
void DriftAlong(ParticleSystem& particles, const Vector3& direction, float speed, float spread) {
    using Burst = IceExplosionParticlesController;

    Vector3 widening{spread, 0, spread};
    if (std::abs(direction.x - direction.y) < std::abs(direction.x / Burst::sizeComparisonCoefficient)) {
        widening = (direction.x < direction.z ? Axis::Right : Axis::Forward) * Burst::maxRandomOffset;
    }
    const Vector3 drift = Flat(direction) * speed;
    // Each bound reads its own old y on the right-hand side before it is overwritten, so the
    // vertical range survives.
    particles.minDrift = drift - widening + Axis::Up * particles.minDrift.y;
    particles.maxDrift = drift + widening + Axis::Up * particles.maxDrift.y;
}

} // namespace

void IceExplosionParticlesController::SetReferences(Ref<ParticleSystem> fog, Ref<ParticleSystem> fragments) {
    orcExplosionParticleSystemFog = fog;
    orcExplosionParticleSystemFragments = fragments;
}

void IceExplosionParticlesController::AdjustFogParticles(const Vector3& hitDirection) {
    DriftAlong(*orcExplosionParticleSystemFog, hitDirection, arrowFogDirectionMultiplier, maxRandomOffset);
}

void IceExplosionParticlesController::AdjustFragmentParticles(const Vector3& hitDirection) {
    ParticleSystem& fragments = *orcExplosionParticleSystemFragments;
    // The heights are set first because DriftAlong reads them back. A blow along (0, 0, 1) gives a
    // drift of (0, 0, 5) and a widening of (5, 0, 5), so the bounds become (-5, 0, 0) and (5, 10,
    // 10).
    fragments.minDrift.y = 0;
    fragments.maxDrift.y = 2 * fragmentsMultiplier;
    DriftAlong(fragments, hitDirection, fragmentsMultiplier, maxRandomOffset * fragmentsMultiplier);
}

} // namespace Halvesk
