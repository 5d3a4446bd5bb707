#pragma once

#include "archery/spells/AbilityType.h"
#include "foundation/pools/IResetable.h"
#include "foundation/quality/ISettable.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class ParticleSystem;
class SpellSelectController;

/// Wraps the arrow in the hand in the element of the spell that is chosen.
class ShowArrowSpellParticle : public Component, public IResetable {
public:
    Ref<SpellSelectController> spellSellectController;

    void SetReferences(Ref<ParticleSystem> fire, Ref<ParticleSystem> ice, Ref<ParticleSystem> dark);
    void SetSpellCastEffect(AbilityParticleType type);
    bool AreParticleSystemPlaying() const;
    void ResetElement() override { SetSpellCastEffect(AbilityParticleType::None); }

private:
    void Update() override;

    Ref<ParticleSystem> ParticlesOf(AbilityParticleType type) const;

    Ref<ParticleSystem> fireParticle;
    Ref<ParticleSystem> iceParticle;
    Ref<ParticleSystem> darkParticle;
};

/// Hands the particles of the asset tier to the arrow in the hand.
class ArrowSpellsParticlesSetter : public Component, public ISettable {
public:
    Ref<ShowArrowSpellParticle> showArrowSpellParticle;
    Ref<ParticleSystem> fireParticlesPC, iceParticlesPC, darkParticlesPC;
    Ref<ParticleSystem> fireParticlesMOBILE, iceParticlesMOBILE, darkParticlesMOBILE;

    void SetReferences() override;
};

} // namespace Halvesk
