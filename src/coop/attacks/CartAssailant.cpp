/*
 * Turns an enemy that reaches the cart's trigger into an attacker of the cart. The master sends it
 * along a slot route, and when that route ends AttackCart either strikes or, for a border route,
 * moves it on. The cart's death ends the assault. Two streamed flags let clients follow, even
 * those that missed the moment of entry.
 */
#include "coop/attacks/CartAssailant.h"

#include "archery/hits/HealthStateController.h"
#include "coop/attacks/AttackController.h"
#include "coop/attacks/IAttackTarget.h"
#include "coop/escort/CartController.h"
#include "coop/escort/CartParts.h"
#include "coop/escort/EnemiesSlotsController.h"
#include "enemies/lifecycle/EnemyTimeoutController.h"
#include "enemies/lifecycle/OnRouteFinishedEnemyDestroyer.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "platform/physics/Collider.h"

namespace Halvesk {
namespace {

bool IsEscortMap() {
    return GameInfoCore::MapInfo && GameInfoCore::MapInfo->GameType == GameType::Payload;
}

} // namespace

// Subscribes and unsubscribes only when the value changes, so AttackCart is attached at most once
// however often the same value arrives.
void CartAssailant::SetIsAttacking(bool value) {
    if (value && !isAttacking) {
        routeController->OnRouteFinished.Add(this, &CartAssailant::AttackCart);
    } else if (!value && isAttacking) {
        routeController->OnRouteFinished.Remove(this, &CartAssailant::AttackCart);
    }
    isAttacking = value;
}

void CartAssailant::ResetElement() {
    isCartAssaliantInTrigger = false;
    // Goes through the setter, since clearing the field alone would leave AttackCart attached in
    // the next life.
    SetIsAttacking(false);
    cartAttackTrigger = nullptr;
    // What the assault switched off belongs to the enemy's next life again.
    if (timeoutController) {
        timeoutController->SetEnabled(true);
    }
    if (onRouteFinishedEnemyDestroyer) {
        onRouteFinishedEnemyDestroyer->SetEnabled(true);
    }
}

void CartAssailant::Enabled() {
    if (!IsEscortMap()) {
        SetEnabled(false);
        return;
    }
    const Ref<CartController> cart = CartController::Instance();
    // An enemy enabled after the cart's death has missed OnCartDied, so it finishes at once.
    if (cart && !cart->IsAlive()) {
        FinishAssault();
        return;
    }
    WhileEnabled(CartController::OnCartDied, &CartAssailant::FinishAssault);
}

void CartAssailant::Exchange(Stream& stream) {
    stream.Value(isCartAssaliantInTrigger);
    stream.Value(isAttacking, this, &CartAssailant::SetIsAttacking);
}

void CartAssailant::TriggerEntered(Collider& other) {
    // Contacts also reach a disabled component, which must leave the cart alone.
    if (!IsActiveAndEnabled()) {
        return;
    }
    cartAttackTrigger = other.Object().Get<CartAttackTrigger>();
    if (!cartAttackTrigger) {
        return;
    }
    // Slots and routes are given out by the master alone, while the preparation below runs on
    // every peer.
    if (Network::IsMaster()) {
        const Ref<EnemiesSlotsController> slots = cartAttackTrigger->EnemiesSlotsController();
        if (const Ref<RoutePoint> route = slots ? slots->GetRoute(attackController) : nullptr) {
            enemyMovementController->SetRoute(*route);
        }
    }
    PrepareForAttackingCart();
    isCartAssaliantInTrigger = true;
}

void CartAssailant::TriggerStayed(Collider& other) {
    // Catches up on a client that received the flag but has no trigger, for example after joining
    // when the enemy was already inside. Once the trigger is found, this check ends the search.
    if (!IsActiveAndEnabled() || cartAttackTrigger || !isCartAssaliantInTrigger) {
        return;
    }
    cartAttackTrigger = other.Object().Get<CartAttackTrigger>();
    if (cartAttackTrigger) {
        PrepareForAttackingCart();
    }
}

void CartAssailant::TriggerExited(Collider& other) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    cartAttackTrigger = other.Object().Get<CartAttackTrigger>();
    if (cartAttackTrigger && Network::IsMaster()) {
        SetIsAttacking(false);
    }
}

void CartAssailant::PrepareForAttackingCart() {
    // An attacker must neither time out nor vanish at the end of its slot route.
    timeoutController->SetEnabled(false);
    onRouteFinishedEnemyDestroyer->SetEnabled(false);
    // From now on the end of a route calls AttackCart.
    SetIsAttacking(true);
    const Ref<CartController> cart = CartController::Instance();
    attackController->SetTarget(cart ? cart->Object().GetInChildren<IAttackTarget>() : nullptr);
}

void CartAssailant::AttackCart() {
    const Ref<CartController> cart = CartController::Instance();
    // A client can be attacking through the streamed flag alone, without a trigger. The cart's own
    // slots then stand in.
    const Ref<EnemiesSlotsController> slots = cartAttackTrigger ? cartAttackTrigger->EnemiesSlotsController()
                                              : cart            ? cart->enemiesSlotsController
                                                                : nullptr;
    if (!slots || !slots->WasSendToBorderRoute(attackController)) {
        // The attack is played here and the field set directly. A true that arrives later by
        // stream finds it already set and does not play the attack twice.
        if (!attackController->isDuringAttack) {
            attackController->PlayAttack();
            attackController->isDuringAttack = true;
        }
        return;
    }
    if (Network::IsMaster()) {
        // AttackCart stays subscribed, so it runs again at the end of the next route. Movement is
        // enabled even if no route is left.
        if (const Ref<RoutePoint> route = slots->GetNextRoute(attackController)) {
            enemyMovementController->SetRoute(*route);
        }
        enemyMovementController->EnableMovement();
    }
}

void CartAssailant::FinishAssault() {
    // An enemy that is already dead neither celebrates nor reports a finished assault.
    if (healthStateController && healthStateController->IsAlive()) {
        attackController->FinishAttack();
        OnFinishedAssault();
    }
}

} // namespace Halvesk
