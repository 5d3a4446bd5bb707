#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class FreezeController;
class FrozenEnemyBreakController;

/// On a collider of an enemy: reports when another enemy bumps into it.
class ForceDirectionExploderController : public Component {
public:
    Event<> OnCollisionAction;

    void CollisionEntered(const Collision& collision) override;
    /// Walkers are moved by their transforms, and so meet only as triggers.
    void TriggerEntered(Collider& other) override;
};

/// Shatters a frozen enemy away from whoever runs into it. The two colliders are only active while it is frozen.
class FrozenEnemyBreakOnCollisionController : public Component, public IResetable {
public:
    // Set by the template.
    Ref<FreezeController> freezeController;
    Ref<FrozenEnemyBreakController> frozenEnemyBreakController;

    void SetReferences(Ref<ForceDirectionExploderController> front, Ref<ForceDirectionExploderController> back);
    void ResetElement() override { SetCollidersActive(false); }

private:
    void Enabled() override;

    void BreakBackwards();
    void BreakForwards();
    void Break(const Vector3& direction);
    void WatchForBumps() { SetCollidersActive(true); }
    void SetCollidersActive(bool active);

    Ref<ForceDirectionExploderController> frontCollider;
    Ref<ForceDirectionExploderController> backCollider;
};

/// On a collider that exists only while its enemy is ice: whatever strikes it shatters the enemy.
class FreezeColliderController : public Component {
public:
    // Set by the template.
    Ref<FrozenEnemyBreakController> frozenEnemyBreakController;

    void CollisionEntered(const Collision& collision) override;
};

} // namespace Halvesk
