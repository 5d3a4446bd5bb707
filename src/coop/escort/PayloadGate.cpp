/*
 * Opens the gate for colliders whose object carries the trigger component, setting the flag before
 * listeners are told.
 */
#include "coop/escort/PayloadGate.h"

#include "platform/physics/Collider.h"

namespace Halvesk {

void PayloadGate::TriggerEntered(Collider& other) {
    if (!other.Object().Get<PayloadGateTrigger>()) {
        return;
    }
    isOpen = true;
    OnGateOpened();
    OnAnyGateOpened();
}

} // namespace Halvesk
