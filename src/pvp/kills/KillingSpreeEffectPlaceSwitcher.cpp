#include "pvp/kills/KillingSpreeEffectPlaceSwitcher.h"

#include "foundation/settings/SettingsUtility.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {

void KillingSpreeEffectPlaceSwitcher::Awake() {
    SettingsUtility::OnHandDominanceChange.Add(this, &KillingSpreeEffectPlaceSwitcher::SwitchParticleSystems);
}

void KillingSpreeEffectPlaceSwitcher::SwitchParticleSystems() {
    const Ref<MeshRenderer> bow = SettingsUtility::IsLeftHanded() ? leftHandedBowRenderer : rightHandedBowRenderer;
    effectGameObject->SetParent(bow->Object().Parent(), Keep::LocalPose);
    for (const Ref<ParticleSystem>& particles : meshParticleSystems) {
        particles->shapeRenderer = bow;
    }
}

} // namespace Halvesk
