/*
 * Gives the hit handlers their shared steps: checking a hit's numbers, settling who made it,
 * lowering health and passing on a kill. Health is written on the master only, so elsewhere a
 * blow's outcome is worked out from the health last known there.
 */
#include "enemies/hits/EnemyHitHandler.h"

#include "archery/hits/HealthStateController.h"

#include <cmath>

namespace Halvesk {

bool EnemyHitHandler::IsValidDamage(float damage) {
    // NaN and infinity are refused, and so is a negative damage, which would heal. Zero passes.
    return std::isfinite(damage) && damage >= 0;
}

int EnemyHitHandler::HitterNumber(const HitInfoAbstract& hitInfo) {
    return hitInfo.Hitter ? hitInfo.Hitter->ActorNumber() : NetworkPlayer::NoActor;
}

Ref<NetworkPlayer> EnemyHitHandler::CheckedHitter(const Sender& sender, int hitterActorNumber) {
    return hitterActorNumber == sender.actorNumber ? Network::FindPlayer(hitterActorNumber) : nullptr;
}

bool EnemyHitHandler::TakeDamage(float damage) {
    const float healthBefore = healthStateController->CurrentHealthPoints();
    if (Network::IsMaster()) {
        healthStateController->SetCurrentHealthPoints(healthBefore - damage);
    }
    // Uses the health from before the blow, so the answer is worked out alike everywhere: 30
    // damage against 30 health is deadly, against 31 it is not.
    return damage >= healthBefore;
}

bool EnemyHitHandler::TakeDeadlyDamage(float damage) {
    HealthStateController& health = *healthStateController;
    const float healthBefore = health.CurrentHealthPoints();
    if (!Network::IsMaster()) {
        return healthBefore - damage <= 0;
    }
    health.SetCurrentHealthPoints(healthBefore - damage);
    // Reads the stored value back, and relies on the setter leaving exactly 0 after a blow that
    // exceeds the health.
    return health.CurrentHealthPoints() == 0;
}

void EnemyHitHandler::Kill(KillType killType, Ref<NetworkPlayer> killer) {
    enemyGetKilledController->GetKilled({.KillType = killType, .Killer = killer});
}

Sender EnemyHitHandler::LocalSender() {
    const Ref<NetworkPlayer> player = Network::LocalPlayer();
    return {.player = player, .actorNumber = player->ActorNumber(), .isMaster = Network::IsMaster()};
}

} // namespace Halvesk
