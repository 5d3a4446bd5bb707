/*
 * Lets the first kill of a life through and drops later ones until ResetElement starts the next
 * life. The flag and the killer's number are set before a handler is sought, so they stand even if
 * none accepts the kill.
 */
#include "archery/hits/EnemyGetKilledController.h"

#include "platform/network/NetworkPlayer.h"

#include <algorithm>

namespace Halvesk {

void EnemyGetKilledController::GetKilled(const KillInfo& killInfo) {
    if (gotKilled) {
        return;
    }
    // Set ahead of the handler, so a kill raised from within it returns at the check above.
    gotKilled = true;
    if (killInfo.Killer) {
        KillerActorNumber = killInfo.Killer->ActorNumber();
    }

    const auto handler = std::ranges::find_if(enemyGetKilledControllersObjects,
                                              [&](const auto& candidate) { return candidate->IsHandling(killInfo); });
    if (handler == enemyGetKilledControllersObjects.end()) {
        return;
    }
    (*handler)->GetKilled(killInfo);
    if (killInfo.Killer) {
        OnEnemyGotKilled(killInfo.Killer);
        OnEnemyGotKilledStatic(killInfo.Killer, enemyInfo);
    }
}

void EnemyGetKilledController::ResetElement() {
    gotKilled = false;
    KillerActorNumber = 0;
}

} // namespace Halvesk
