#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class ParticleSystem;

/// Blows the mist and the splinters of a bursting statue the way that the blow went.
class IceExplosionParticlesController : public Component {
public:
    static constexpr float maxRandomOffset = 1;
    static constexpr float arrowFogDirectionMultiplier = 2;
    static constexpr float fragmentsMultiplier = 5;
    static constexpr float sizeComparisonCoefficient = 4;

    void SetReferences(Ref<ParticleSystem> fog, Ref<ParticleSystem> fragments);
    void AdjustFogParticles(const Vector3& hitDirection);
    void AdjustFragmentParticles(const Vector3& hitDirection);

private:
    Ref<ParticleSystem> orcExplosionParticleSystemFog;
    Ref<ParticleSystem> orcExplosionParticleSystemFragments;
};

} // namespace Halvesk
