/*
 * A living thing that enters the trigger gets a pooled shimmer, which copies its position at each
 * fixed step until the particles stop emitting and then goes back to the pool.
 */
#include "enemies/death/PortalLightController.h"

#include "archery/hits/HealthStateController.h"
#include "foundation/pools/PrefabPoolController.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {

void EnemyDisappearEffect::SetTarget(Ref<SceneObject> newTarget) {
    target = newTarget;
    particle->Play();
}

void EnemyDisappearEffect::FixedUpdate() {
    // A target that went back to its pool may turn up elsewhere as another enemy.
    if (target && target->IsActive()) {
        Object().SetPosition(target->Position());
    } else {
        // Once dropped, the target isn't picked up again, so the shimmer finishes emitting where
        // it last stood.
        target = nullptr;
    }
    if (!particle->IsEmitting()) {
        PrefabPoolController::Instance()->DestroyPoolElement(Object());
    }
}

void PortalLightController::TriggerEntered(Collider& other) {
    const Ref<HealthStateController> health = other.Get<HealthStateController>();
    if (health && health->IsAlive()) {
        PrefabPoolController::Instance()
            ->InstantiateFromPool(particle, other.Object().Position(), {})
            ->Get<EnemyDisappearEffect>()
            ->SetTarget(other.Object());
    }
}

} // namespace Halvesk
