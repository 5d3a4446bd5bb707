#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

#include <optional>

namespace Halvesk {

class ArrowFlyController;
class AttachProjectileToEnemyController;
class CollisionEvents;
class EnemyGetHitController;
class HealthStateController;
class IAbility;
class RigidBody;

/// Turns an arrow's contact into a hit: its spell acts first, then it sticks in the enemy on every client, and its
/// owner reports the damage. An arrow hits at most one enemy, once.
class ArrowEnemyHitController : public NetworkedComponent, public IResetable {
public:
    static constexpr float HeadshotDamage = 125;

    /// Before the damage is dealt. A reset drops all handlers.
    Event<Ref<HealthStateController>, Ref<EnemyGetHitController>, const Collision&, Ref<ArrowEnemyHitController>>
        OnArrowHitEnemy;

    // Set by the template.
    float basicArrowDamage = 25;
    Ref<CollisionEvents> arrowCollisionEvents;
    Ref<AttachProjectileToEnemyController> projectileToEnemyAttachControler;
    Ref<RigidBody> projectileRigidbody;
    Ref<Collider> arrowCollider;
    Ref<ArrowFlyController> arrowFlyController;

    bool hasShotThroughWindow = false;

    /// The spell that rides on this arrow.
    Ref<IAbility> Ability() const { return ability; }
    void SetAbility(Ref<IAbility> newAbility);
    void ResetElement() override;

private:
    void Enabled() override;

    void OnArrowCollision(const Collision& collision);
    void ReportHit(EnemyGetHitController& enemy, const Collision& collision);

    bool hitEnemyAlready = false;
    std::optional<bool> interpolatesInFlight;
    Vector3 arrowShotPosition{};
    Ref<IAbility> ability;
};

/// A trigger in a window of the level, which marks the arrows that pass.
class ShotThroughWindow : public Component {
    void TriggerEntered(Collider& other) override;
};

} // namespace Halvesk
