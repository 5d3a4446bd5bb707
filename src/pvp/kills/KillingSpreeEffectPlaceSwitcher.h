#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class HandsDominanceSwitcher;
class MeshRenderer;
class ParticleSystem;

/// Keeps a player's streak flames on the bow of the hand that holds it: the owner's hand, on every copy.
class KillingSpreeEffectPlaceSwitcher : public Component {
public:
    // Set by the template.
    Ref<MeshRenderer> leftHandedBowRenderer;
    Ref<MeshRenderer> rightHandedBowRenderer;
    /// They emit from the bow's mesh.
    std::vector<Ref<ParticleSystem>> meshParticleSystems;
    Ref<SceneObject> effectGameObject;
    /// Knows the owner's hand on every copy. Without it, the local setting decides.
    Ref<HandsDominanceSwitcher> handsDominanceSwitcher;

    void SwitchParticleSystems();

private:
    void Awake() override;
    void Start() override { SwitchParticleSystems(); }
    /// A remote owner's change of hands comes by his stream.
    void Update() override;

    bool IsLeftHanded() const;

    bool isPlacedLeft = false;
};

} // namespace Halvesk
