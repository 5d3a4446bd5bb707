/*
 * Keeps a list of the enemies that the storm has touched, hits each on entry and then at intervals
 * while a collider of it is inside. Entry adds a target or a collider, exit and Update take
 * colliders away, and losing the last one ends the slowing. Rage opens the area and, once that
 * closes, lifts the slowing from those still inside. Reset empties the list.
 */
#include "archery/spells/ice/FreezeStorm.h"

#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/HealthStateController.h"
#include "enemies/freezing/SlowingController.h"
#include "platform/physics/Collider.h"

#include <algorithm>

namespace Halvesk {

void FreezeStorm::FreezeStormHitTarget::SetSlowed(bool isSlowed) const {
    if (slowingController && slowingController->Object().IsActive()) {
        slowingController->SetSlowed(isSlowed);
    }
}

// An enemy with two colliders inside stays slowed until the second is gone. The test of forgotten
// matters because Update calls this each frame: without it, the slowing would be switched off
// again and again for enemies that left long ago.
void FreezeStorm::FreezeStormHitTarget::ForgetColliders(const Collider* leaving) {
    const auto forgotten = std::erase_if(colliders, [&](const Ref<Collider>& collider) {
        return collider == leaving || !collider->IsActiveAndEnabled();
    });
    if (forgotten > 0 && colliders.empty() && enemyGetHitController->healthStateController->IsAlive()) {
        SetSlowed(false);
    }
}

void FreezeStorm::Update() {
    if (!aOECollider->IsEnabled()) {
        return;
    }
    std::erase_if(hitTargets, [](const FreezeStormHitTarget& target) {
        return !target.enemyGetHitController->healthStateController->IsAlive();
    });
    for (FreezeStormHitTarget& target : hitTargets) {
        target.ForgetColliders(nullptr);
        // The clock also runs while the enemy is outside, so one that comes back after a full
        // interval is hit at the next update.
        target.timeFromLastHit += Time::Delta();
        if (!target.colliders.empty() && target.timeFromLastHit > timeBetweenHitsInSeconds) {
            Hit(target);
        }
    }
}

void FreezeStorm::TriggerExited(Collider& other) {
    if (FreezeStormHitTarget* target = TargetOf(other.Object().GetInParents<EnemyGetHitController>())) {
        target->ForgetColliders(&other);
    }
}

void FreezeStorm::Strike(const Collision& collision) {
    RaiseStorm(collision, heightOfFreezeStorm, dealingDamageTimeInSeconds);
    if (IsMine()) {
        StartRoutine(Rage());
    }
}

void FreezeStorm::EnemyEntered(EnemyGetHitController& enemy, Collider& collider) {
    if (FreezeStormHitTarget* known = TargetOf(&enemy)) {
        known->colliders.push_back(collider);
        return;
    }
    hitTargets.push_back({enemy, enemy.Get<SlowingController>(), {collider}});
    Hit(hitTargets.back());
    hitTargets.back().SetSlowed(true);
}

void FreezeStorm::Reset() {
    StormSpell::Reset();
    hitTargets.clear();
}

// The pointer is good only until hitTargets next grows or shrinks, so don't keep it.
FreezeStorm::FreezeStormHitTarget* FreezeStorm::TargetOf(const EnemyGetHitController* enemy) {
    const auto target = std::ranges::find_if(
        hitTargets, [&](const FreezeStormHitTarget& candidate) { return candidate.enemyGetHitController == enemy; });
    return target == hitTargets.end() ? nullptr : &*target;
}

void FreezeStorm::Hit(FreezeStormHitTarget& target) {
    SimpleHitInfo hit = AreaHit(abilityData->damage);
    target.enemyGetHitController->GetHit(hit);
    target.timeFromLastHit = 0;
}

Routine FreezeStorm::Rage() {
    co_await OpenAreaAfter(delayFromCastToDealDamageToEnemiesInSeconds, dealingDamageTimeInSeconds);
    for (const FreezeStormHitTarget& target : hitTargets) {
        if (!target.colliders.empty()) {
            target.SetSlowed(false);
        }
    }
}

} // namespace Halvesk
