/*
 * Opens a cannon's blast for a moment and passes its damage to the enemies it touches. Explode
 * fills in one hit record and restarts the clock, TriggerEntered hands that record on, and Update
 * shuts the object once the lifetime has run out.
 */
#include "coop/siege/CannonShotController.h"

#include "archery/hits/EnemyGetHitController.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/system/Time.h"

namespace Halvesk {

void CannonShotController::Explode(int clientThatShotID) {
    simpleHitInfo = {};
    // With the default multiplier this is 25 * 10 = 250.
    simpleHitInfo.Damage = BaseDamage * damageMultiplyer;
    simpleHitInfo.KillType = KillType::Simple;
    simpleHitInfo.Hitter = Network::FindPlayer(clientThatShotID);
    simpleHitInfo.AbilityType = AbilityType::None;
    currentTimeOfExplosion = 0;
    // Opened again, so that whatever stands in it already is met once more.
    Object().SetActive(false);
    Object().SetActive(true);
}

void CannonShotController::Update() {
    currentTimeOfExplosion += Time::Delta();
    if (currentTimeOfExplosion > lifetimeOfExplosion) {
        Object().SetActive(false);
    }
}

void CannonShotController::TriggerEntered(Collider& other) {
    const Ref<EnemyGetHitController> enemy = other.Get<EnemyGetHitController>();
    // Without the IsLocal test, each client with the blast open would deal the damage again.
    if (enemy && simpleHitInfo.Hitter && simpleHitInfo.Hitter->IsLocal()) {
        enemy->GetHit(simpleHitInfo);
    }
}

} // namespace Halvesk
