/*
 * Starts the fall when a health change reports zero or less.
 */
#include "enemies/lifecycle/FallController.h"

#include "archery/hits/HealthStateController.h"

namespace Halvesk {

void FallController::Enabled() {
    WhileEnabled(healthStateController->OnHealthPointsChanged, &FallController::FallIfDead);
}

// IsFalling is only read here, so StartFalling has to set it, or a further change at zero health
// starts the fall again.
void FallController::FallIfDead(float health) {
    if (health <= 0 && !IsFalling) {
        StartFalling();
    }
}

} // namespace Halvesk
