/*
 * Decides when a barrel explodes or goes out, each small component waiting for its own cue: an
 * arrow contact, a landing body, a finished route, a finished assault or a freeze. Most of them
 * act on a shared barrel controller, whose active and can-explode flags tell whether there is
 * still anything to set off. Contacts count only on the client that owns the arrow, so one shot is
 * not handled once per screen. The whoosh fade at the end stands apart and touches only its sound.
 */
#include "enemies/barrels/BarrelExploders.h"

#include "archery/arrow/ArrowFlyController.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "coop/attacks/CartAssailant.h"
#include "coop/gate/GateController.h"
#include "enemies/barrels/ExplosiveBarrelController.h"
#include "enemies/freezing/FreezeController.h"
#include "enemies/freezing/FrozenEnemyBreakController.h"
#include "enemies/routes/RouteController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Scalar.h"
#include "platform/network/Network.h"
#include "platform/physics/Collision.h"
#include "platform/system/Time.h"

namespace Halvesk {
namespace {

/// The arrow of this client's own that made the contact, if it was one.
Ref<ArrowFlyController> OwnArrow(const Collision& collision) {
    const Ref<ArrowFlyController> arrow = collision.object ? collision.object->Get<ArrowFlyController>() : nullptr;
    return arrow && arrow->IsMine() ? arrow : nullptr;
}

} // namespace

void BarrelOnArrowHitExploder::CollisionEntered(const Collision& collision) {
    // Tested before the arrow is looked at, so a spent or frozen barrel leaves the arrow alone.
    if (!barrelExplosionController->CanExplode() || !barrelExplosionController->IsActive()) {
        return;
    }
    if (const Ref<ArrowFlyController> arrow = OwnArrow(collision)) {
        Network::Destroy(arrow->Object());
        barrelExplosionController->Explode(Network::LocalPlayer());
    }
}

void BarrelOnHitGroundExploder::ExplodeBarrel() {
    ExplosiveBarrelController& barrel = *barrelExplosionController;
    if (!barrel.IsActive() || !barrel.CanExplode()) {
        return;
    }
    // Called directly, so it shows the blast on this client only. It also hides the barrel, which
    // makes a second landing cue stop at the check above.
    barrel.RPCShowExplodeVisualEffect();
    const Ref<NetworkPlayer> local = Network::LocalPlayer();
    // Only the killer's own client passes, so the damage is dealt once however many clients play
    // the death clip.
    if (local && enemyGetKilledController->KillerActorNumber == local->ActorNumber()) {
        barrel.HitEnemiesAfterExplosion(local);
    }
}

void BarrelOnGateExploder::Enabled() {
    if (GameInfoCore::MapInfo && GameInfoCore::MapInfo->GameType == GameType::Waves) {
        WhileEnabled(routeController->OnRouteFinished, &BarrelOnGateExploder::ExplodeBarrel);
    }
}

void BarrelOnGateExploder::ExplodeBarrel() {
    ExplosiveBarrelController& barrel = *barrelExplosionController;
    barrel.RPCShowExplodeVisualEffect();
    // The effect has just hidden the barrel, so restoring it must come afterwards. The fuse is not
    // relit by this.
    barrel.SetIsActive(true);
    barrel.SetCanExplode(true);
    const Ref<GateController> gate = GateController::Instance();
    if (Network::IsMaster() && gate) {
        // The master alone subtracts, so one barrel counts once: an allowance of 20 becomes 14.
        gate->SetEnemiesThatCanEnter(gate->EnemiesThatCanEnter() - GateDamage);
    }
}

void BarrelOnFinishedAssaultExtinguisher::Enabled() {
    WhileEnabled(cartAssailant->OnFinishedAssault, &BarrelOnFinishedAssaultExtinguisher::ExtinguishBarrel);
}

void BarrelOnFinishedAssaultExtinguisher::ExtinguishBarrel() {
    explosiveBarrelController->Extinguish();
}

void ExplosiveBarrelFreezeController::Enabled() {
    // A carrier already frozen when this is enabled raised his event before anyone listened, so
    // the state is checked as well.
    if (freezeController->IsFrozen()) {
        DisableBarrelExploding();
    }
    WhileEnabled(freezeController->OnFreeze, &ExplosiveBarrelFreezeController::DisableBarrelExploding);
}

void ExplosiveBarrelFreezeController::DisableBarrelExploding() {
    explosiveBarrelController->SetCanExplode(false);
}

void ExplosiveBarrelFreezeController::CollisionEntered(const Collision& collision) {
    if (!freezeController->IsFrozen()) {
        return;
    }
    if (const Ref<ArrowFlyController> arrow = OwnArrow(collision)) {
        // Read before the arrow is destroyed, because the break needs its direction.
        const Vector3 flight = arrow->Object().Right();
        Network::Destroy(arrow->Object());
        frozenEnemyBreakController->Break(flight);
    }
}

void FireballWooshVolumeDown::Awake() {
    fullVolume = wooshSound->volume;
}

void FireballWooshVolumeDown::StartFade() {
    wooshSound->volume = fullVolume;
    timer = 0;
    isWoosh = false;
}

void FireballWooshVolumeDown::Update() {
    if (isWoosh) {
        return;
    }
    timer += Time::Delta() * 0.7f;
    // Each frame removes a growing share of what is left: half of it at timer 0.5, 99% at 0.99.
    // The timer gains 0.7 a second, so the fade ends after about 1.4 seconds.
    wooshSound->volume += (0 - wooshSound->volume) * Clamp01(timer);
    if (timer >= 0.99f) {
        timer = 1;
        isWoosh = true;
    }
}

} // namespace Halvesk
