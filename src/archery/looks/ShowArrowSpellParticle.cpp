/*
 * Keeps three particle systems in step with the chosen spell. ArrowSpellsParticlesSetter hands in
 * the systems of the quality tier, which must happen before the first update or reset uses them.
 * Update then polls the active spell and calls SetSpellCastEffect only when a change is needed.
 */
#include "archery/looks/ShowArrowSpellParticle.h"

#include "archery/slots/SpellInGameSlot.h"
#include "archery/slots/SpellSelectController.h"
#include "archery/spells/AbilityData.h"
#include "archery/spells/IAbility.h"
#include "foundation/game/Quality.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {

void ShowArrowSpellParticle::SetReferences(Ref<ParticleSystem> fire, Ref<ParticleSystem> ice,
                                           Ref<ParticleSystem> dark) {
    fireParticle = fire;
    iceParticle = ice;
    darkParticle = dark;
}

void ShowArrowSpellParticle::SetSpellCastEffect(AbilityParticleType type) {
    const Ref<ParticleSystem> chosen = ParticlesOf(type);
    for (const Ref<ParticleSystem>& particles : {fireParticle, iceParticle, darkParticle}) {
        // The ice system is handled without its children, the other two with theirs.
        const WithChildren children = particles == iceParticle ? WithChildren::No : WithChildren::Yes;
        if (particles == chosen) {
            particles->Play(children);
            continue;
        }
        particles->Stop(children);
        // On the mobile tier the particles already out go too, so the old element does not linger
        // beside the new one.
        if (IsMobileQuality()) {
            particles->Clear(children);
        }
    }
}

bool ShowArrowSpellParticle::AreParticleSystemPlaying() const {
    return fireParticle->IsPlaying() || iceParticle->IsPlaying() || darkParticle->IsPlaying();
}

void ShowArrowSpellParticle::Update() {
    if (spellSellectController->ActiveSpellIndex) {
        const AbilityParticleType type =
            spellSellectController->ActiveSpellInSlot().Spell()->AbilityData().abilityParticleType;
        const Ref<ParticleSystem> particles = ParticlesOf(type);
        // Keeps a running effect from being started again at each update. If fire plays and ice is
        // chosen, ice is not yet playing, so the call starts it and stops fire.
        if (particles && !particles->IsPlaying()) {
            SetSpellCastEffect(type);
        }
    } else if (AreParticleSystemPlaying()) {
        SetSpellCastEffect(AbilityParticleType::None);
    }
}

// None gives null, on which both callers rely: SetSpellCastEffect then stops all three systems,
// and Update leaves them as they are.
Ref<ParticleSystem> ShowArrowSpellParticle::ParticlesOf(AbilityParticleType type) const {
    switch (type) {
    case AbilityParticleType::Fire: return fireParticle;
    case AbilityParticleType::Ice: return iceParticle;
    case AbilityParticleType::dark: return darkParticle;
    case AbilityParticleType::None: break;
    }
    return nullptr;
}

void ArrowSpellsParticlesSetter::SetReferences() {
    // The order is fire, ice, dark. All three share one type, so the compiler would not notice a
    // swap.
    showArrowSpellParticle->SetReferences(ForQuality(fireParticlesPC, fireParticlesMOBILE),
                                          ForQuality(iceParticlesPC, iceParticlesMOBILE),
                                          ForQuality(darkParticlesPC, darkParticlesMOBILE));
}

} // namespace Halvesk
