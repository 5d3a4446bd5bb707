/*
 * Runs a barrel from lit fuse to blast and back to the pool. The deciding client spends its
 * barrel, sends the visual effect to everyone and alone runs the delayed routine that sorts the
 * colliders in range into enemies, barrels and attack targets. Whether the barrel is whole also
 * travels in the owner's stream, and a waiting flag keeps a late word from there from undoing a
 * blast already seen here.
 */
#include "enemies/barrels/ExplosiveBarrelController.h"

#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/HealthStateController.h"
#include "coop/attacks/AttackTargetTrigger.h"
#include "enemies/barrels/BarrelExploders.h"
#include "foundation/pools/PrefabPoolController.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/Network.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/system/Log.h"

#include <algorithm>

namespace Halvesk {

void ExplosiveBarrelController::DeclareCalls(RemoteCalls<ExplosiveBarrelController>& calls) {
    // Whoever shot it, killed its carrier or set it off at the cart shows the blast, so anyone may.
    calls.Add<&ExplosiveBarrelController::RPCShowExplodeVisualEffect>("RPCShowExplodeVisualEffect", From::Anyone);
}

void ExplosiveBarrelController::SetIsActive(bool value) {
    if (value == isActive) {
        return;
    }
    isActive = value;
    barrelModel->SetActive(value);
}

void ExplosiveBarrelController::SetCanExplode(bool value) {
    if (value == canExplode) {
        return;
    }
    canExplode = value;
    if (!value) {
        Extinguish();
    }
}

void ExplosiveBarrelController::Explode(Ref<NetworkPlayer> initiator) {
    // This check also ends chain reactions: when two barrels stand in each other's range, the
    // second one's blast finds the first already spent.
    if (!isActive || !canExplode) {
        return;
    }
    // Spent at once here, so that a blast that reaches this barrel before the call comes back finds it so.
    SetIsActive(false);
    Call<&ExplosiveBarrelController::RPCShowExplodeVisualEffect>(To::All);
    HitEnemiesAfterExplosion(initiator);
}

void ExplosiveBarrelController::HitEnemiesAfterExplosion(Ref<NetworkPlayer> hitter) {
    StartRoutine(HitEnemiesAfterExplosionCoroutine(hitter));
}

void ExplosiveBarrelController::Extinguish() {
    sparksParticleSystem->Stop();
    fuseBuringAudioSource->Stop();
}

void ExplosiveBarrelController::RPCShowExplodeVisualEffect() {
    Log::Info("{}'s barrel goes off", Object().name);
    SetIsActive(false);
    // Set only on a networked barrel that another client owns. The owner's own state is the one
    // being streamed, so it has nothing to wait for.
    isAwaitingOwner = View() && !IsMine();
    PrefabPoolController::Instance()->InstantiateFromPool(explosionEffectPrefab, barrelModel->Position(), {});
}

void ExplosiveBarrelController::ResetElement() {
    // Cancels damage still pending from a blast, which would otherwise strike from wherever the
    // reused barrel stands next.
    StopAllRoutines();
    SetIsActive(true);
    canExplode = true;
    isAwaitingOwner = false;
}

void ExplosiveBarrelController::Awake() {
    // These parts are the same for every blast. The hitter and the attacker's position are filled
    // in when one happens.
    simpleHitInfo.Damage = damage;
    simpleHitInfo.KillType = KillType::Simple;
    simpleHitInfo.AbilityType = AbilityType::None;
    attackInfo.Damage = attackTargetDamage;
    hitEnemies.reserve(collidersBufferLength);
    attackTargets.reserve(collidersBufferLength);
}

void ExplosiveBarrelController::Enabled() {
    if (canExplode) {
        sparksParticleSystem->Play();
        fuseBuringAudioSource->loop = true;
        fuseBuringAudioSource->Play();
    }
}

void ExplosiveBarrelController::Exchange(Stream& stream) {
    stream.Value(isActive, [this](bool whole) {
        if (!whole) {
            // The owner now agrees that the barrel is spent, so the wait ends and a later "whole",
            // as after a reset, is believed again. Until then a "whole" is dropped.
            isAwaitingOwner = false;
        } else if (isAwaitingOwner) {
            return;
        }
        SetIsActive(whole);
    });
}

Routine ExplosiveBarrelController::HitEnemiesAfterExplosionCoroutine(Ref<NetworkPlayer> hitter) {
    // The delay applies to each link of a chain: a barrel set off by this one's damage at 0.1
    // seconds deals its own at 0.2.
    co_await Seconds(secondsAfterExplosionToHit);
    simpleHitInfo.Hitter = hitter;
    hitEnemies.clear();
    attackTargets.clear();
    const std::span<Ref<Collider>> found =
        Physics::OverlapSphere(barrelModel->Position(), hitRadius, collidersBuffer, layerMask);
    collidersHitCount = static_cast<int>(found.size());
    for (const Ref<Collider>& collider : found) {
        // A blast may take down what the rest of the list holds.
        if (!collider) {
            continue;
        }
        HitEnemy(*collider);
        HitBarrel(*collider, hitter);
        HitAttackTarget(*collider);
    }
}

void ExplosiveBarrelController::HitEnemy(const Collider& collider) {
    // The collider may sit on a child of the enemy, so the search goes up the parents. The list
    // then keeps an enemy with three colliders in range from taking 200 damage three times.
    const Ref<EnemyGetHitController> enemy = collider.Object().GetInParents<EnemyGetHitController>();
    if (!enemy || std::ranges::count(hitEnemies, enemy) > 0) {
        return;
    }
    const Ref<HealthStateController> health = enemy->Get<HealthStateController>();
    if (!health || !health->IsAlive()) {
        return;
    }
    hitEnemies.push_back(enemy);
    // A copy for each enemy, so that nothing done to it during the hit carries over to the next
    // one.
    SimpleHitInfo hit = simpleHitInfo;
    enemy->GetHit(hit);
}

void ExplosiveBarrelController::HitBarrel(const Collider& collider, const Ref<NetworkPlayer>& hitter) {
    if (const Ref<BarrelOnArrowHitExploder> other = collider.Get<BarrelOnArrowHitExploder>()) {
        // Passing the same hitter on credits the whole chain to one player.
        other->BarrelExplosionController()->Explode(hitter);
    }
}

void ExplosiveBarrelController::HitAttackTarget(const Collider& collider) {
    const Ref<AttackTargetTrigger> trigger = collider.Get<AttackTargetTrigger>();
    const Ref<IAttackTarget> target = trigger ? trigger->AttackTarget() : nullptr;
    // Several triggers may lead to the same target, which is hit once per blast.
    if (!target || std::ranges::count(attackTargets, target) > 0) {
        return;
    }
    attackTargets.push_back(target);
    attackInfo.AttackerPosition = barrelModel->Position();
    target->GetHit(attackInfo);
}

} // namespace Halvesk
