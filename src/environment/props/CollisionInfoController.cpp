/*
 * Listens to its own object's collision events while enabled. Each new contact overwrites the
 * last, and disabling clears it, so a reader finds either the latest contact or nothing.
 */
#include "environment/props/CollisionInfoController.h"

#include "foundation/objects/CollisionEvents.h"

namespace Halvesk {

void CollisionInfoController::Enabled() {
    if (const Ref<CollisionEvents> events = Object().Get<CollisionEvents>()) {
        events->OnCollisionEnterEvent.Add(this, &CollisionInfoController::Remember);
    }
}

void CollisionInfoController::Disabled() {
    if (const Ref<CollisionEvents> events = Object().Get<CollisionEvents>()) {
        events->OnCollisionEnterEvent.Remove(this, &CollisionInfoController::Remember);
    }
    collision.reset();
}

} // namespace Halvesk
