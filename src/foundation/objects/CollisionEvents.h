#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

/// Publishes the contacts of its object as events. A projectile and a relay that both belong to the local player
/// ignore each other.
class CollisionEvents : public NetworkedComponent {
public:
    Event<const Collision&> OnCollisionEnterEvent;
    Event<const Collision&, CollisionEvents&> OnCollisionEnterWithSourceEvent;
    Event<const Collision&> OnCollisionExitEvent;
    Event<const Collision&> OnCollisionStayEvent;
    Event<Collider&> OnTriggerEnterEvent;
    Event<Collider&> OnTriggerExitEvent;

    /// Leaves the subscribers of OnCollisionEnterWithSourceEvent.
    void ClearAllEvents();

private:
    void CollisionEntered(const Collision& collision) override;
    void CollisionStayed(const Collision& collision) override;
    void CollisionExited(const Collision& collision) override;
    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;

    bool ShouldFire(const HandlerList& event, const Collider* other) const;
    bool ColliderIsValid(const Collider* other) const;
};

} // namespace Halvesk
