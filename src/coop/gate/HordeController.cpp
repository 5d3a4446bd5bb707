/*
 * Tracks living enemies through their enable, disable and death events, and reports when the last
 * one is gone. Death and disabling lead to the same removal.
 */
#include "coop/gate/HordeController.h"

#include "archery/hits/HealthStateController.h"
#include "enemies/identity/EnemyInfo.h"

namespace Halvesk {

void HordeController::RemoveEnemyFromHorde(Ref<EnemyInfo> enemy) {
    // An enemy that dies and is then disabled arrives here twice. The second call finds nothing
    // and must not raise OnHordeIsDead again.
    if (std::erase(horde, enemy) == 0) {
        return;
    }
    enemy->Get<HealthStateController>()->OnDied.Remove(this, &HordeController::EnemyDied);
    if (horde.empty()) {
        OnHordeIsDead();
    }
}

void HordeController::Awake() {
    TryClaimInstance();
    EnemyInfo::OnEnableEvent.Add(this, &HordeController::AddEnemyIfAlive);
    EnemyInfo::OnDisableEvent.Add(this, &HordeController::RemoveEnemyFromHorde);
}

void HordeController::AddEnemyIfAlive(Ref<EnemyInfo> enemy) {
    const Ref<HealthStateController> health = enemy->Get<HealthStateController>();
    // The search also prevents a second OnDied subscription for an enemy enabled twice.
    if (health->IsAlive() && std::ranges::find(horde, enemy) == horde.end()) {
        horde.push_back(enemy);
        health->OnDied.Add(this, &HordeController::EnemyDied);
    }
}

void HordeController::EnemyDied(Ref<HealthStateController> health) {
    RemoveEnemyFromHorde(health->Get<EnemyInfo>());
}

} // namespace Halvesk
