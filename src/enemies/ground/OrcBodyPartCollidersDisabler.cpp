/*
 * Turns a set of body colliders on when something enters the trigger, and off again once the list
 * of arrows inside runs empty. An arrow is counted out by leaving the trigger or by its stop
 * event, whichever comes first, and both ways end in CountDown.
 */
#include "enemies/ground/OrcBodyPartCollidersDisabler.h"

#include "archery/arrow/ArrowFlyController.h"
#include "platform/physics/Collider.h"

#include <algorithm>

namespace Halvesk {

void OrcBodyPartCollidersDisabler::TriggerEntered(Collider& other) {
    // This comes before the arrow check, so whatever enters turns the colliders on, while only
    // arrows are listed.
    SetCollidersEnabled(true);

    const Ref<ArrowFlyController> arrow = other.Get<ArrowFlyController>();
    if (arrow && std::find(arrowsInTrigger.begin(), arrowsInTrigger.end(), arrow) == arrowsInTrigger.end()) {
        arrowsInTrigger.push_back(arrow);
        arrow->OnStopFlying.Add(this, [this, arrow] { CountDown(arrow); });
    }
}

void OrcBodyPartCollidersDisabler::TriggerExited(Collider& other) {
    if (const Ref<ArrowFlyController> arrow = other.Get<ArrowFlyController>()) {
        CountDown(arrow);
    }
}

void OrcBodyPartCollidersDisabler::ResetElement() {
    for (const Ref<ArrowFlyController>& arrow : arrowsInTrigger) {
        if (arrow) {
            arrow->OnStopFlying.RemoveAll(this);
        }
    }
    arrowsInTrigger.clear();
    SetCollidersEnabled(false);
}

void OrcBodyPartCollidersDisabler::CountDown(Ref<ArrowFlyController> arrow) {
    arrow->OnStopFlying.RemoveAll(this);
    // The erase count matters: an arrow that was never listed, or is reported twice, must not turn
    // the colliders off.
    if (std::erase(arrowsInTrigger, arrow) > 0 && arrowsInTrigger.empty()) {
        SetCollidersEnabled(false);
    }
}

void OrcBodyPartCollidersDisabler::SetCollidersEnabled(bool enabled) {
    for (const Ref<Collider>& collider : bodyPartColliders) {
        collider->SetEnabled(enabled);
    }
}

} // namespace Halvesk
