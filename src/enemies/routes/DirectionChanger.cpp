/*
 * Throws the switch of a DirectionChanger that enters the trigger, and ignores other colliders.
 */
#include "enemies/routes/DirectionChanger.h"

#include "platform/physics/Collider.h"

namespace Halvesk {

void DirectionChangeController::TriggerEntered(Collider& other) {
    if (const Ref<DirectionChanger> changer = other.Get<DirectionChanger>()) {
        changer->ChangeDirection();
    }
}

} // namespace Halvesk
