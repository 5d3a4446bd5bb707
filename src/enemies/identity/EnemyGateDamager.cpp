/*
 * Makes an enemy count against the gate only while it is alive.
 */
#include "enemies/identity/EnemyGateDamager.h"

#include "archery/hits/HealthStateController.h"

namespace Halvesk {

int EnemyGateDamager::Damage() const {
    return healthStateController->IsAlive() ? damage : 0;
}

} // namespace Halvesk
