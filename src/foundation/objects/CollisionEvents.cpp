/*
 * Forwards the object's physics callbacks to the matching events. Every callback goes through
 * ShouldFire first, which holds back an event without subscribers and a contact that
 * ColliderIsValid rejects. An entered collision is offered to two events, and the second also
 * passes this relay, so a handler that serves several relays can tell them apart.
 */
#include "foundation/objects/CollisionEvents.h"

#include "archery/arrow/ProjectileCollisionDisabler.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace Halvesk {

void CollisionEvents::ClearAllEvents() {
    OnCollisionEnterEvent.Clear();
    OnCollisionExitEvent.Clear();
    OnCollisionStayEvent.Clear();
    OnTriggerEnterEvent.Clear();
    OnTriggerExitEvent.Clear();
}

void CollisionEvents::CollisionEntered(const Collision& collision) {
    if (ShouldFire(OnCollisionEnterEvent, collision.collider)) {
        OnCollisionEnterEvent(collision);
    }
    // Asked separately, since each of the two events has its own subscribers.
    if (ShouldFire(OnCollisionEnterWithSourceEvent, collision.collider)) {
        OnCollisionEnterWithSourceEvent(collision, *this);
    }
}

void CollisionEvents::CollisionStayed(const Collision& collision) {
    if (ShouldFire(OnCollisionStayEvent, collision.collider)) {
        OnCollisionStayEvent(collision);
    }
}

void CollisionEvents::CollisionExited(const Collision& collision) {
    if (ShouldFire(OnCollisionExitEvent, collision.collider)) {
        OnCollisionExitEvent(collision);
    }
}

void CollisionEvents::TriggerEntered(Collider& other) {
    if (ShouldFire(OnTriggerEnterEvent, &other)) {
        OnTriggerEnterEvent(other);
    }
}

void CollisionEvents::TriggerExited(Collider& other) {
    if (ShouldFire(OnTriggerExitEvent, &other)) {
        OnTriggerExitEvent(other);
    }
}

bool CollisionEvents::ShouldFire(const HandlerList& event, const Collider* other) const {
    // The test for subscribers comes first and spares the component lookup when nobody listens.
    // The null test must precede ColliderIsValid, which dereferences the pointer.
    return event.HasHandlers() && other && ColliderIsValid(other);
}

bool CollisionEvents::ColliderIsValid(const Collider* other) const {
    const Ref<ProjectileCollisionDisabler> projectile = other->Get<ProjectileCollisionDisabler>();
    // A projectile whose ShouldDisableCollision is false passes, whoever owns this relay.
    const bool isOwnProjectile = projectile && projectile->ShouldDisableCollision();
    // What the master merely runs for the room, such as an orc's arrow, is not its player's own.
    return !(isOwnProjectile && View() && IsMine() && !View()->IsRoomObject());
}

} // namespace Halvesk
