/*
 * Remembers in wasDestroyed that the route has ended, so the removal can be tried again when the
 * master changes. On other clients the flag just waits, until a reset clears it.
 */
#include "enemies/lifecycle/OnRouteFinishedEnemyDestroyer.h"

#include "enemies/routes/RouteController.h"
#include "platform/network/Network.h"

namespace Halvesk {

void OnRouteFinishedEnemyDestroyer::Enabled() {
    WhileEnabled(routeController->OnRouteFinished, &OnRouteFinishedEnemyDestroyer::DestroyEnemy);
    WhileEnabled(Network::OnMasterSwitched, &OnRouteFinishedEnemyDestroyer::RemoveIfDue);
}

void OnRouteFinishedEnemyDestroyer::DestroyEnemy() {
    wasDestroyed = true;
    RemoveIfDue();
}

void OnRouteFinishedEnemyDestroyer::RemoveIfDue() {
    if (wasDestroyed && Network::IsMaster()) {
        Network::Destroy(Object());
    }
}

} // namespace Halvesk
