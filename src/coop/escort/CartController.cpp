/*
 * Turns the enemies around the cart into its stops and starts. The threat collider's events fill
 * and empty a list on each client; the first threat halts a running cart, and an emptied list
 * begins a short wait that ends in a restart if the cart may move. Only the master changes the
 * running flag by these steps, and the exchanged value passes through the same setter, so
 * behaviour and events follow the flag. The sphere's radius, in contrast, is set by each client
 * for itself.
 */
#include "coop/escort/CartController.h"

#include "archery/hits/HealthStateController.h"
#include "coop/escort/EnemiesSlotsController.h"
#include "coop/escort/PayloadGate.h"
#include "coop/match/WaveMatchController.h"
#include "coop/pause/SinglePlayerPauseController.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/routes/RouteController.h"
#include "foundation/objects/CollisionEvents.h"
#include "platform/physics/Collider.h"

#include <algorithm>

namespace Halvesk {

bool CartController::IsAlive() const {
    return cartHealthState && cartHealthState->IsAlive();
}

// Acts on a change only, so a repeated value replays nothing. The flag is written last: a listener
// of OnCartStart that asks IsRunning() still reads false.
void CartController::SetIsRunning(bool value) {
    if (value && !isRunning) {
        cartBehaviour->StartCart();
        OnCartStart();
    } else if (!value && isRunning) {
        cartBehaviour->GroundCart();
        OnCartGrounded();
    }
    isRunning = value;
}

float CartController::ThreatSphereRadius() const {
    const auto* sphere = std::get_if<SphereShape>(&threatSphereCollider->GetShape());
    return sphere ? sphere->radius : 0;
}

void CartController::TeleportCart(Ref<PayloadGate> to) {
    // Walks a copy, because ReleaseEnemy erases from the list.
    for (const Ref<HealthStateController>& enemy : std::vector(enemies)) {
        ReleaseEnemy(enemy);
    }
    enemiesSlotsController->Clear();
    Time::SetScale(TeleportSpeed);
    isSkip = true;
    if (to) {
        to->OnGateOpened.Add(this, &CartController::OnTeleportSucceed);
    }
}

void CartController::Enabled() {
    instance = this;
    WhileEnabled(cartHealthState->OnDied, [this](Ref<HealthStateController>) { CallOnCartDiedEvent(); });
    WhileEnabled(routeController->OnRouteFinished, &CartController::FinishRoute);
    WhileEnabled(threatCollisionEvents->OnTriggerEnterEvent, &CartController::TryToAddThreat);
    WhileEnabled(threatCollisionEvents->OnTriggerExitEvent, &CartController::TryToRemoveThreat);
    WhileEnabled(EnemyInfo::OnDisableEvent, &CartController::ReleaseDisabledEnemy);
    WhileEnabled(SinglePlayerPauseController::OnPauseClosed, &CartController::BoostGameSpeed);
    WhileEnabled(Network::OnMasterSwitched, [this](Ref<NetworkPlayer>) { MasterSwitched(); });
    if (Network::IsMaster()) {
        // Called directly, since isRunning starts as false and SetIsRunning(false) would then do
        // nothing. OnCartGrounded is not raised here.
        cartBehaviour->GroundCart();
    }
}

void CartController::Exchange(Stream& stream) {
    stream.Value(isRunning, this, &CartController::SetIsRunning);
}

void CartController::FinishRoute() {
    cartBehaviour->OnFinishedRoute();
}

void CartController::TryToAddThreat(Collider& collider) {
    // Only the object that carries an enemy's health counts, not its bones or what it has shot.
    const Ref<HealthStateController> enemy = collider.Object().Get<HealthStateController>();
    // An enemy already listed is skipped, so it is subscribed and stored once. The cart's own
    // health must never count as a threat to it.
    if (!enemy || !enemy->IsAlive() || std::ranges::find(enemies, enemy) != enemies.end() || enemy == cartHealthState) {
        return;
    }
    // A pending restart is cancelled only by a real threat; anything else passing through would leave the cart
    // standing for good.
    restart.Stop();
    enemy->OnDied.Add(this, &CartController::ReleaseEnemy);
    enemies.push_back(enemy);
    TryToStopCart();
}

void CartController::TryToRemoveThreat(Collider& collider) {
    const Ref<HealthStateController> enemy = collider.Object().Get<HealthStateController>();
    // A dead enemy is left to its OnDied subscription, which releases it.
    if (enemy && enemy->IsAlive()) {
        ReleaseEnemy(enemy);
    }
}

// Reached by death, by leaving the sphere, by being disabled and by a teleport. An enemy that is
// no longer listed returns early, so a second release does not begin the wait anew.
void CartController::ReleaseEnemy(Ref<HealthStateController> enemy) {
    const auto found = std::ranges::find(enemies, enemy);
    if (found == enemies.end()) {
        return;
    }
    enemies.erase(found);
    if (enemy) {
        enemy->OnDied.Remove(this, &CartController::ReleaseEnemy);
    }
    if (enemies.empty()) {
        restart.Stop();
        restart = StartRoutine(RestartAfterWait());
    }
}

void CartController::ReleaseDisabledEnemy(Ref<EnemyInfo> enemy) {
    // Timed out, at the end of its route or back in the pool: it has left play alive.
    std::erase_if(enemies, [](const Ref<HealthStateController>& each) { return !each; });
    for (const Ref<HealthStateController>& each : std::vector(enemies)) {
        if (&each->Object() == &enemy->Object()) {
            ReleaseEnemy(each);
        }
    }
}

// Does nothing to a cart that already stands. With the wider sphere, an enemy that came in at 20
// and steps back to 30 still holds the cart.
void CartController::TryToStopCart() {
    if (enemies.empty() || !isRunning) {
        return;
    }
    if (Network::IsMaster()) {
        SetIsRunning(false);
    }
    SetThreatSphereRadius(ExtendedColliderRadius);
}

bool CartController::CanMove() const {
    const Ref<WaveMatchController> match = WaveMatchController::Instance();
    return enemies.empty() && IsAlive() && match && match->State() == GameStateWave::Playing;
}

void CartController::SetRunningState() {
    if (Network::IsMaster()) {
        SetIsRunning(true);
    }
    SetThreatSphereRadius(DefaultColliderRadius);
}

void CartController::SetThreatSphereRadius(float radius) {
    threatSphereCollider->SetShape(SphereShape{radius});
}

Routine CartController::RestartAfterWait() {
    co_await Seconds(waitToRunningState);
    // Asked after the wait, because the match state or the cart's health may have changed
    // meanwhile.
    if (CanMove()) {
        SetRunningState();
    }
}

// The former master may have left during the wait or before stopping the cart. The new one decides
// again from its own list of enemies, which it kept as a client.
void CartController::MasterSwitched() {
    if (CanMove()) {
        SetRunningState();
    } else {
        TryToStopCart();
    }
}

void CartController::OnTeleportSucceed() {
    Time::SetScale(1);
    isSkip = false;
}

// Sets the fast speed again when a pause closes during a teleport; otherwise the time scale is
// left alone.
void CartController::BoostGameSpeed() {
    if (isSkip) {
        Time::SetScale(TeleportSpeed);
    }
}

} // namespace Halvesk
