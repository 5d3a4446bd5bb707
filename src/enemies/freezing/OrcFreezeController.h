#pragma once

#include "enemies/freezing/FreezeController.h"
#include "enemies/freezing/FrozenEnemyBreakController.h"
#include "platform/rendering/Material.h"

#include <vector>

namespace Halvesk {

class EnemyEnableController;
class EnemyThrowingController;
class ExplodeObject;
class GroundEnemyAnimatorController;
class HealthStateController;
class IceExplosionParticlesController;
class IceMaterialAnimator;
class MeshRenderer;
class OrcSoundController;
class SlowingController;

/// An orc as a statue of ice: it stiffens, bursts at a blow or after some seconds by itself, and is then removed.
class OrcFreezeController : public NetworkedComponent,
                            public IResetable,
                            public IFreezable,
                            public IFrozenEnemyBreakable {
public:
    static constexpr float timeToFree = 15; ///< From the burst to the removal.

    // Set by the template.
    Ref<OrcSoundController> orcSoundController;
    Ref<GroundEnemyAnimatorController> orcAnimatorController;
    Ref<EnemyThrowingController> throwingAxeController; ///< Only axemen have one.
    Ref<SlowingController> slowingController;
    Ref<IceExplosionParticlesController> iceExplosionParticlesController;
    Ref<EnemyEnableController> enemyEnableController;
    Ref<HealthStateController> healthStateController;
    Ref<IceMaterialAnimator> iceMaterialAnimator;

    void SetReferences(std::vector<Ref<MeshRenderer>> body, Ref<ExplodeObject> ice, SharedMaterial frozenLook,
                       SharedMaterial defaultLook, SharedMaterial axeLook, std::vector<Ref<SceneObject>> hiddenAtBurst);
    void SetAxeReference(Ref<MeshRenderer> renderer) { axeRenderer = renderer; }
    /// Takes every renderer below this object for the body.
    void CollectRenderers();

    void Freeze() override;
    void Break(const Vector3& breakHitDirection) override;
    void ResetElement() override;

private:
    Routine BreakLater();
    Routine RemoveLater();
    void ShowBody(bool isShown);

    std::vector<Ref<MeshRenderer>> renderers;
    std::vector<Ref<SceneObject>> objectsToDisable;
    Ref<MeshRenderer> axeRenderer;
    Ref<ExplodeObject> iceToBeBroken;
    SharedMaterial defaultMaterial;
    SharedMaterial iceMaterial;
    SharedMaterial iceAxeMaterial;
    bool isLocallyExploded = false;
};

} // namespace Halvesk
