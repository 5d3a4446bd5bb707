/*
 * Pushes a prop's body at the first contact point along the arrow's right axis; the multiplier
 * alone sets the strength, not the arrow's speed.
 */
#include "archery/arrow/OnArrowHitForceApplyer.h"

#include "archery/arrow/ArrowFlyController.h"
#include "platform/physics/RigidBody.h"

namespace Halvesk {

void OnArrowHitForceApplyer::CollisionEntered(const Collision& collision) {
    if (collision.object->Get<ArrowFlyController>()) {
        rigidbodyToApplyForceTo->AddForceAt(collision.object->Right() * fromArrowForceMultiplyer,
                                            collision.FirstPoint().point);
    }
}

} // namespace Halvesk
