/*
 * Spawns a pooled blood splash at the arrow's head when it hits a living enemy on an object tagged
 * Blood. OnArrowHitEnemy is raised before the damage is dealt, so the health check still sees the
 * enemy alive at the killing hit.
 */
#include "archery/arrow/ArrowHitBloodController.h"

#include "archery/arrow/ArrowEnemyHitController.h"
#include "archery/arrow/ProjectileElementsHolder.h"
#include "archery/hits/HealthStateController.h"
#include "foundation/layers/TagType.h"
#include "foundation/pools/PrefabPoolController.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/physics/Collision.h"

namespace Halvesk {

void ArrowHitBloodController::ShowBloodEffect() {
    PrefabPoolController::Instance()->InstantiateFromPool(
        bloodSplash, projectileElementsHolder->projectileHeadTransform->Position(), Object().Rotation(), &Object());
}

void ArrowHitBloodController::Enabled() {
    // Read only on enabling: a changed setting reaches this arrow the next time it is enabled.
    if (!SettingsUtility::IsBloodEnabled()) {
        return;
    }
    WhileEnabled(arrowEnemyHitController->OnArrowHitEnemy,
                 [this](Ref<HealthStateController> health, Ref<EnemyGetHitController>, const Collision& collision,
                        Ref<ArrowEnemyHitController>) {
                     if (health->IsAlive() && HasTag(*collision.object, TagType::Blood)) {
                         ShowBloodEffect();
                     }
                 });
}

} // namespace Halvesk
