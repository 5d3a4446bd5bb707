/*
 * Keeps the current health in range and raises events only on a real change, so OnDied comes once
 * for each fall to 0. A streamed value takes the same path as a local one, so the events also fire
 * on the clients that follow.
 */
#include "archery/hits/HealthStateController.h"

namespace Halvesk {

void HealthStateController::SetCurrentHealthPoints(float health) {
    health = Clamp(health, 0, fullHealthPoints);
    if (health == currentHealthPoints) {
        return;
    }
    currentHealthPoints = health;
    OnHealthPointsChanged(health);
    if (currentHealthPoints == 0) {
        OnDied(this);
    }
}

void HealthStateController::SetHealth(float health) {
    fullHealthPoints = health;
    currentHealthPoints = health;
}

void HealthStateController::Enabled() {
    if (Network::IsMaster()) {
        hasHealthBeenSet = true;
    }
}

void HealthStateController::Exchange(Stream& stream) {
    stream.Value(currentHealthPoints, [this](float health) {
        SetCurrentHealthPoints(health);
        hasHealthBeenSet = true;
    });
    stream.Value(fullHealthPoints);
}

} // namespace Halvesk
