#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class MeshRenderer;
class ParticleSystem;

/// Keeps a player's streak flames on the bow of the hand that holds it.
class KillingSpreeEffectPlaceSwitcher : public Component {
public:
    // Set by the template.
    Ref<MeshRenderer> leftHandedBowRenderer;
    Ref<MeshRenderer> rightHandedBowRenderer;
    /// They emit from the bow's mesh.
    std::vector<Ref<ParticleSystem>> meshParticleSystems;
    Ref<SceneObject> effectGameObject;

    void SwitchParticleSystems();

private:
    void Awake() override;
    void Start() override { SwitchParticleSystems(); }
};

} // namespace Halvesk
