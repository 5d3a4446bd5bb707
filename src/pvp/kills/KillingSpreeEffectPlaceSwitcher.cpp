/*
 * Moves the flames' object to the parent of the bow in use and points the particle systems at that
 * bow's mesh. SwitchParticleSystems does the whole move; it runs at the start, on a change of the
 * local setting, and whenever Update sees the hand differ from the one last placed.
 */
#include "pvp/kills/KillingSpreeEffectPlaceSwitcher.h"

#include "foundation/settings/SettingsUtility.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleSystem.h"
#include "player/hands/HandsDominanceSwitcher.h"

namespace Halvesk {

void KillingSpreeEffectPlaceSwitcher::Awake() {
    SettingsUtility::OnHandDominanceChange.Add(this, &KillingSpreeEffectPlaceSwitcher::SwitchParticleSystems);
}

bool KillingSpreeEffectPlaceSwitcher::IsLeftHanded() const {
    if (handsDominanceSwitcher) {
        return handsDominanceSwitcher->HandsDominance() == HandsDominanceSwitcher::HandsDominanceType::Left;
    }
    return SettingsUtility::IsLeftHanded();
}

void KillingSpreeEffectPlaceSwitcher::Update() {
    if (IsLeftHanded() != isPlacedLeft) {
        SwitchParticleSystems();
    }
}

void KillingSpreeEffectPlaceSwitcher::SwitchParticleSystems() {
    // Recording the hand here keeps Update from repeating the move each frame.
    isPlacedLeft = IsLeftHanded();
    const Ref<MeshRenderer> bow = isPlacedLeft ? leftHandedBowRenderer : rightHandedBowRenderer;
    effectGameObject->SetParent(bow->Object().Parent(), Keep::LocalPose);
    for (const Ref<ParticleSystem>& particles : meshParticleSystems) {
        particles->shapeRenderer = bow;
    }
}

} // namespace Halvesk
