/*
 * Shows a spell's trail after a delay and hides it when the flight ends or the arrow is reset.
 */
#include "archery/looks/ArrowSpellTrailEnabler.h"

#include "archery/arrow/ArrowFlyController.h"

namespace Halvesk {

void ArrowSpellTrailEnabler::StopTrail() {
    if (activeTrail) {
        activeTrail->SetActive(false);
    }
    // Ends a wait still running, so the trail cannot appear after the stop.
    StopAllRoutines();
}

void ArrowSpellTrailEnabler::Enabled() {
    WhileEnabled(arrowFlyController->OnStopFlying, &ArrowSpellTrailEnabler::StopTrail);
}

Routine ArrowSpellTrailEnabler::ShowAfterDelay(Ref<SceneObject> trail) {
    activeTrail = trail;
    co_await Seconds(delay);
    if (arrowFlyController->IsFlying) {
        trail->SetActive(true);
    }
}

} // namespace Halvesk
