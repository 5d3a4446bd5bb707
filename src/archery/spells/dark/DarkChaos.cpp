/*
 * The owner's copy moves to the point of impact and starts two routines side by side: one deals
 * the great blast and then the chain of lesser ones, the other is a time limit. Both start only on
 * the owner's copy, so the damage is dealt there alone; the two remote calls carry just the
 * position at which each client shows an effect from its pool. Whichever routine finishes first
 * ends the spell.
 */
#include "archery/spells/dark/DarkChaos.h"

#include "archery/hits/EnemyGetHitController.h"
#include "archery/spells/EnemiesWithin.h"
#include "foundation/pools/PrefabPoolController.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"

namespace Halvesk {
namespace {

/// The ray that finds the ground for a lesser blast starts this high above the spell, and is this long.
constexpr float yPosOffset = 30;
// Starting 30 above the spell, the ray reaches ground down to 70 below it.
constexpr float rayDistance = 100;
/// How long after the chain's planned end the spell goes in any case.
constexpr float destroyOffset = 2;
constexpr float minorDamageShare = 0.5f;

} // namespace

void DarkChaos::DeclareCalls(RemoteCalls<DarkChaos>& calls) {
    calls.Add<&DarkChaos::PlayerMajorExplosionFX>("PlayerMajorExplosionFX", From::Owner);
    calls.Add<&DarkChaos::PlayerMinorExplosionFX>("PlayerMinorExplosionFX", From::Owner);
}

void DarkChaos::Strike(const Collision& collision) {
    if (IsMine()) {
        Object().SetPosition(collision.FirstPoint().point);
        StartRoutine(SelfDestroy());
        StartRoutine(StartDealDamageCoroutine());
    }
}

void DarkChaos::DealDamage(const Vector3& position, float radius, SimpleHitInfo hitInfo) const {
    for (const Ref<EnemyGetHitController>& enemy : EnemiesWithin(position, radius, enemyLayer)) {
        enemy->GetHit(hitInfo);
    }
}

void DarkChaos::ExplodeNearby() {
    const Vector3 above =
        Object().Position() + Flat(Random.InsideUnitSphere()) * explosionsAreaRange + Axis::Up * yPosOffset;
    // Where the ray meets no ground there is no blast, but the chain has already counted this one
    // and goes on.
    if (const auto ground = Physics::Raycast(above, Axis::Down, rayDistance, groundLayer, Triggers::Ignore)) {
        DealDamage(ground->point, minorExplosion.ExplosionRadius, AreaHit(abilityData->damage * minorDamageShare));
        Call<&DarkChaos::PlayerMinorExplosionFX>(To::All, ground->point);
    }
}

Routine DarkChaos::StartDealDamageCoroutine() {
    DealDamage(Object().Position(), majorExplosion.ExplosionRadius, AreaHit(abilityData->damage));
    Call<&DarkChaos::PlayerMajorExplosionFX>(To::All, Object().Position());
    // With 5 lesser blasts at an interval of 0.5, they fall 0.5 to 2.5 seconds after the great
    // one, and SelfDestroy's limit comes at 4.5.
    while (currentExplosionsAmount < explosionsAmount) {
        co_await Seconds(explosionsInterval);
        ++currentExplosionsAmount;
        ExplodeNearby();
    }
    DestroyIfMine();
}

Routine DarkChaos::SelfDestroy() {
    co_await Seconds(explosionsInterval * static_cast<float>(explosionsAmount) + destroyOffset);
    DestroyIfMine();
}

void DarkChaos::PlayerMajorExplosionFX(Vector3 position) {
    PrefabPoolController::Instance()->InstantiateFromPool(majorExplosion.Vfx, position, {});
}

void DarkChaos::PlayerMinorExplosionFX(Vector3 position) {
    PrefabPoolController::Instance()->InstantiateFromPool(minorExplosion.Vfx, position, {});
}

} // namespace Halvesk
