/*
 * Holds two complete sets of a humanoid enemy's parts, one for PC and one for mobile, beside the
 * components that need them. SetReferences chooses a set and passes its members on, so a part
 * added to the struct has no effect until it is handed over there too.
 */
#pragma once

#include "foundation/quality/ISettable.h"
#include "platform/rendering/Material.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class Animator;
class BodyDissapearController;
class BodyFreezeEffect;
class DeathAnimAdjuster;
class EnemyAnimatorStateController;
class EnemyRenderers;
class ExplodeObject;
class ForceDirectionExploderController;
class FrozenEnemyBreakOnCollisionController;
class GroundEnemyAnimatorController;
class IceExplosionParticlesController;
class OrcFreezeController;
class ParticleSystem;
class SlowingController;

/// The parts of a humanoid enemy that may differ between the asset tiers.
struct OrcReferences {
    Ref<BodyFreezeEffect> SlowingEffect;
    // The class name is qualified because the member bears the same name, which would otherwise
    // hide the class inside this struct. The same goes for EnemyRenderers and Animator below.
    Ref<Halvesk::DeathAnimAdjuster> DeathAnimAdjuster;
    Ref<ExplodeObject> IceToBeBroken;
    SharedMaterial IceMaterial;
    SharedMaterial DefaultMaterial;
    SharedMaterial IceAxeMaterial;
    // Both exploders go to the component that breaks a frozen enemy on collision.
    Ref<ForceDirectionExploderController> FrontCollider;
    Ref<ForceDirectionExploderController> BackCollider;
    std::vector<Ref<SceneObject>> ObjectsToDisable;
    Ref<Halvesk::EnemyRenderers> EnemyRenderers;
    bool CastsShadows = true;
    Ref<ParticleSystem> OrcExplosionParticleSystemFog;
    Ref<ParticleSystem> OrcExplosionParticleSystemFragments;
    Ref<Halvesk::Animator> Animator;
    // Either sword may be left empty.
    Ref<SceneObject> SwordInHand;
    Ref<SceneObject> SwordOnBack;
};

/// Hands the running tier's parts to the components of a humanoid enemy.
class OrcReferenceSetter : public Component, public ISettable {
public:
    // Set by the template.
    Ref<SlowingController> slowingController;
    Ref<OrcFreezeController> orcFreezeController;
    Ref<BodyDissapearController> bodyDissapearController;
    Ref<IceExplosionParticlesController> iceExplosionParticlesController;
    Ref<GroundEnemyAnimatorController> orcAnimatorController;
    Ref<FrozenEnemyBreakOnCollisionController> frozenEnemyBreakOnCollisionController;
    Ref<EnemyAnimatorStateController> enemyAnimatorStateController;
    // Each set must be filled in by itself, since nothing is taken from the other when a part is
    // missing.
    OrcReferences orcReferencesMobile;
    OrcReferences orcReferencesPC;

    void SetReferences() override;
};

} // namespace Halvesk
