#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class AttackController;
class CartAttackTrigger;
class EnemyMovementController;
class EnemyTimeoutController;
class HealthStateController;
class OnRouteFinishedEnemyDestroyer;
class RouteController;

/// On an enemy of an escort: once it reaches the cart's attack trigger it walks to an attack slot and strikes there.
/// It switches itself off on other maps.
class CartAssailant : public NetworkedComponent, public IResetable {
public:
    /// The cart died and this enemy, alive, stopped attacking.
    Event<> OnFinishedAssault;

    // Set by the template.
    Ref<EnemyMovementController> enemyMovementController;
    Ref<RouteController> routeController;
    Ref<AttackController> attackController;
    Ref<OnRouteFinishedEnemyDestroyer> onRouteFinishedEnemyDestroyer;
    Ref<EnemyTimeoutController> timeoutController;
    Ref<HealthStateController> healthStateController;

    bool IsAttacking() const { return isAttacking; }
    /// While attacking, the end of each route is heard.
    void SetIsAttacking(bool value);
    bool IsCartAssaliantInTrigger() const { return isCartAssaliantInTrigger; }

    void ResetElement() override;

private:
    void Enabled() override;
    void Exchange(Stream& stream) override;
    void TriggerEntered(Collider& other) override;
    void TriggerStayed(Collider& other) override;
    void TriggerExited(Collider& other) override;

    void PrepareForAttackingCart();
    void AttackCart();
    void FinishAssault();

    Ref<CartAttackTrigger> cartAttackTrigger;
    bool isCartAssaliantInTrigger = false;
    bool isAttacking = false;
};

} // namespace Halvesk
