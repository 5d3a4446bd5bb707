#pragma once

#include "foundation/quality/ISettable.h"
#include "platform/rendering/Material.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class Animator;
class DragonAnimatorController;
class DragonAttackControler;
class EnemyAnimatorStateController;
class MeshRenderer;
class ParticleSystem;

/// The parts of a dragon that differ between the asset tiers: its skin, its shadow, its fire and its animator.
struct DragonReferences {
    bool ShadowCastingMode = true;
    SharedMaterial bodyMaterial;
    std::vector<Ref<ParticleSystem>> breathParticles;
    Ref<Animator> animator;
};

class DragonReferenceSetter : public Component, public ISettable {
public:
    // Set by the template.
    Ref<MeshRenderer> bodySkinnedMeshRenderer; ///< May be left out.
    Ref<DragonAnimatorController> animatorController;
    Ref<EnemyAnimatorStateController> animatorStateController;
    Ref<DragonAttackControler> dragonAttackController;
    DragonReferences dragonReferencesPC;
    DragonReferences dragonReferencesMobile;

    void SetReferences() override;
};

} // namespace Halvesk
