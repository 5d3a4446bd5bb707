/*
 * Reports the player found at or above a collider on the player layer, so a player with several
 * colliders can be reported more than once.
 */
#include "enemies/archers/PlayerColliderDetector.h"

#include "foundation/layers/LayerType.h"
#include "platform/physics/Collider.h"
#include "player/PlayerController.h"

namespace Halvesk {

void PlayerColliderDetector::TriggerEntered(Collider& other) {
    if (other.Object().Layer() != static_cast<int>(LayerType::player)) {
        return;
    }
    if (const Ref<PlayerController> player = other.Object().GetInParents<PlayerController>()) {
        OnPlayerDetection(player);
    }
}

} // namespace Halvesk
