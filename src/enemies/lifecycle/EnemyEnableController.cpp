/*
 * Lets the master start the clean-up of a body on all clients, as a delayed fade or a delayed
 * removal. The master's own quality tier makes that choice for everyone. Each client then waits
 * out its own effectDelay.
 */
#include "enemies/lifecycle/EnemyEnableController.h"

#include "archery/hits/HealthStateController.h"
#include "enemies/lifecycle/BodyDissapearController.h"
#include "foundation/game/Quality.h"
#include "platform/math/Random.h"
#include "platform/network/Network.h"

namespace Halvesk {

void EnemyEnableController::DeclareCalls(RemoteCalls<EnemyEnableController>& calls) {
    calls.Add<&EnemyEnableController::RPCStartBodyDissapearEffect>("RPCStartBodyDissapearEffect", From::Master);
    calls.Add<&EnemyEnableController::RPCDisableEnemy>("RPCDisableEnemy", From::Master);
}

void EnemyEnableController::DisableEnemyDelayed() {
    if (!Network::IsMaster()) {
        return;
    }
    if (IsMobileQuality()) {
        Call<&EnemyEnableController::RPCDisableEnemy>(To::All);
    } else {
        Call<&EnemyEnableController::RPCStartBodyDissapearEffect>(To::All);
    }
}

void EnemyEnableController::ResetElement() {
    effectDelay = Random.Range(MinEffectValue, MaxEffectValue);
}

void EnemyEnableController::Enabled() {
    WhileEnabled(Network::OnMasterSwitched, &EnemyEnableController::TakeOverCleanUp);
}

void EnemyEnableController::RPCStartBodyDissapearEffect() {
    StartRoutine(FadeLater());
}

void EnemyEnableController::RPCDisableEnemy() {
    // An object that is already inactive starts no wait.
    if (Object().IsActive()) {
        StartRoutine(RemoveLater());
    }
}

Routine EnemyEnableController::FadeLater() {
    co_await Seconds(effectDelay);
    // From here the fade component does the rest, including the removal of a pooled body.
    bodyDissapearController->SetEnabled(true);
}

Routine EnemyEnableController::RemoveLater() {
    co_await Seconds(effectDelay);
    // This is asked after the wait, because the master may have changed in the meantime.
    if (Network::IsMaster()) {
        Network::Destroy(Object());
    }
}

// Every client hears of the switch, but DisableEnemyDelayed returns at once except on the new
// master. The delay is then waited out from its beginning.
void EnemyEnableController::TakeOverCleanUp() {
    if (shouldBeDisabledAfterDeath && !healthStateController->IsAlive()) {
        DisableEnemyDelayed();
    }
}

} // namespace Halvesk
