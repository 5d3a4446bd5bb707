#pragma once

#include "environment/effects/OnEnableParticlePlayer.h"
#include "foundation/game/Quality.h"
#include "foundation/quality/ISettable.h"

namespace Halvesk {

/// Chooses which of two particle systems an effect plays.
class ParticleReferenceSetter : public Component, public ISettable {
public:
    Ref<OnEnableParticlePlayer> particlePlayer;
    Ref<ParticleSystem> pcParticleSystem;
    Ref<ParticleSystem> mobileParticleSystem;

    void SetReferences() override { particlePlayer->SetReferences(ForQuality(pcParticleSystem, mobileParticleSystem)); }
};

} // namespace Halvesk
