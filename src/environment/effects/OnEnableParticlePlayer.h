#pragma once

#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {

/// Plays a particle system each time it is enabled.
class OnEnableParticlePlayer : public Component {
public:
    Ref<ParticleSystem> particleSystem;

    void SetReferences(Ref<ParticleSystem> system) { particleSystem = system; }

private:
    void Enabled() override { particleSystem->Play(); }
};

} // namespace Halvesk
