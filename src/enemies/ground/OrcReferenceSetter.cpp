/*
 * Picks one of two sets of parts by quality and deals it out to seven components, each of which
 * gets only the parts it works with. All the component references must be set, as none is checked
 * before use.
 */
#include "enemies/ground/OrcReferenceSetter.h"

#include "enemies/freezing/FrozenEnemyCollisions.h"
#include "enemies/freezing/IceExplosionParticlesController.h"
#include "enemies/freezing/OrcFreezeController.h"
#include "enemies/freezing/SlowingController.h"
#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "enemies/identity/EnemyRenderers.h"
#include "enemies/lifecycle/BodyDissapearController.h"
#include "enemies/lifecycle/EnemyAnimatorStateController.h"
#include "foundation/game/Quality.h"

namespace Halvesk {

void OrcReferenceSetter::SetReferences() {
    const OrcReferences& parts = ForQuality(orcReferencesPC, orcReferencesMobile);
    slowingController->SetReferences(parts.SlowingEffect);
    // Only the list of body renderers is passed here, so EnemyRenderers must be present in the
    // chosen set. The body's disappearing gets the whole component instead.
    orcFreezeController->SetReferences(parts.EnemyRenderers->bodyRenderers, parts.IceToBeBroken, parts.IceMaterial,
                                       parts.DefaultMaterial, parts.IceAxeMaterial, parts.ObjectsToDisable);
    frozenEnemyBreakOnCollisionController->SetReferences(parts.FrontCollider, parts.BackCollider);
    bodyDissapearController->SetReferences(parts.EnemyRenderers, parts.CastsShadows);
    iceExplosionParticlesController->SetReferences(parts.OrcExplosionParticleSystemFog,
                                                   parts.OrcExplosionParticleSystemFragments);
    // The swords may be null here. The same animator also goes to the state controller below, so
    // both act on one animator.
    orcAnimatorController->SetReferences(parts.Animator, parts.DeathAnimAdjuster, parts.SwordInHand, parts.SwordOnBack);
    enemyAnimatorStateController->SetReferences(parts.Animator);
}

} // namespace Halvesk
