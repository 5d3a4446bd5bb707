/*
 * Pairs two sets of flyer parts with the component that shares out the set matching the game's
 * quality.
 */
#pragma once

#include "foundation/quality/ISettable.h"
#include "platform/rendering/Material.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class Animator;
class BodyDissapearController;
class Collider;
class EnemyAnimatorStateController;
class EnemyRenderers;
class ExplodeObject;
class FallController;
class FlyingEnemyAnimatorController;
class FlyingEnemyArrowKilledController;
class FlyingEnemyFreezeController;
class MeshRenderer;

/// The parts of a flyer that differ between the asset tiers: above all, how it falls.
struct WyvernReferences {
    Ref<SceneObject> WyvernBody;
    // The Halvesk:: prefix is needed because the member has the same name as its type and hides it
    // inside the struct.
    Ref<Halvesk::FallController> FallController;
    Ref<Halvesk::Animator> Animator;
    Ref<Halvesk::EnemyRenderers> EnemyRenderers;
    // Goes to the body's disappearing controller together with EnemyRenderers.
    bool ShadowCastingMode = true;
    SharedMaterial DefaultMaterial;
    std::vector<Ref<MeshRenderer>> Renderers;
    Ref<ExplodeObject> IceToBeBroken;
    std::vector<Ref<Collider>> CollidersToEnable;
    std::vector<Ref<SceneObject>> ObjectsToDisable;
    Ref<Halvesk::FallController> fallControllerPC;
};

class FlyingEnemyReferenceSetter : public Component, public ISettable {
public:
    // Set by the template.
    Ref<FlyingEnemyAnimatorController> wyvernAnimatorController;
    Ref<BodyDissapearController> bodyDissapearController;
    Ref<FlyingEnemyFreezeController> flyingEnemyFreezeController;
    Ref<EnemyAnimatorStateController> enemyAnimatorStateController;
    Ref<FlyingEnemyArrowKilledController> wyvernArrowKilledController;
    // Fill in the fall of both tiers, even though one set is used: SetReferences also needs the
    // other tier's fall, to deactivate it.
    WyvernReferences wyvernReferencesPC;
    WyvernReferences wyvernReferencesMobile;

    void SetReferences() override;
};

} // namespace Halvesk
