#pragma once

#include "platform/network/NetworkedComponent.h"

#include <vector>

namespace Halvesk {

class Collider;
class CollisionEvents;
class EnemiesSlotsController;
class EnemyInfo;
class HealthStateController;
class PayloadGate;
class RouteController;
class RoutePoint;

/// How a cart moves: the carriage, or the troop of dwarfs around a mine cart.
class ICartBehaviour {
public:
    virtual ~ICartBehaviour() = default;

    /// How far along the road it has come.
    virtual float ReachedDistance() const = 0;
    /// Once on each client, when the cart is known there. On the master it starts the route at the spawn point.
    virtual void Initialize(Ref<RoutePoint> mainSpawnPoint,
                            const std::vector<Ref<RoutePoint>>& additionalSpawnRoutePoints) = 0;
    /// Slows to a halt, with its sounds and animations.
    virtual void GroundCart() = 0;
    virtual void StartCart() = 0;
    virtual void OnFinishedRoute() = 0;
};

/// The cart of an escort. It follows the road, stops while a living enemy is near and goes on half a second after
/// the last one has gone; the match is lost with its health. The master decides when it runs.
class CartController : public NetworkedComponent {
public:
    static constexpr float TeleportSpeed = 20;
    static constexpr float DefaultColliderRadius = 20;
    /// While stopped: an enemy must go further to stop being a threat.
    static constexpr float ExtendedColliderRadius = 40;
    static constexpr float waitToRunningState = 0.5f;

    static inline Event<> OnCartStart;
    static inline Event<> OnCartGrounded;
    static inline Event<> OnCartDied;

    // Set by the template.
    Ref<ICartBehaviour> cartBehaviour;
    Ref<HealthStateController> cartHealthState;
    Ref<Halvesk::RouteController> routeController;
    Ref<EnemiesSlotsController> enemiesSlotsController;
    Ref<Collider> threatSphereCollider;
    Ref<CollisionEvents> threatCollisionEvents;

    /// The cart that was enabled last; empty until one is.
    static Ref<CartController> Instance() { return instance; }

    Ref<ICartBehaviour> CartBehaviour() const { return cartBehaviour; }
    Ref<HealthStateController> CartHealthState() const { return cartHealthState; }
    Ref<Halvesk::RouteController> RouteController() const { return routeController; }
    bool IsAlive() const;
    bool IsRunning() const { return isRunning; }
    /// Starts or stops the behaviour and raises the event, if it changes.
    void SetIsRunning(bool value);
    /// The living enemies within the threat sphere.
    const std::vector<Ref<HealthStateController>>& Enemies() const { return enemies; }
    float ThreatSphereRadius() const;
    bool IsSkip() const { return isSkip; }

    /// For testers: clears the cart's surroundings and runs the game fast until that gate opens.
    void TeleportCart(Ref<PayloadGate> to);

private:
    void Enabled() override;
    void Exchange(Stream& stream) override;

    void CallOnCartDiedEvent() { OnCartDied(); }
    void FinishRoute();
    void TryToAddThreat(Collider& collider);
    void TryToRemoveThreat(Collider& collider);
    void ReleaseEnemy(Ref<HealthStateController> enemy);
    /// An enemy that leaves play alive is no threat any more.
    void ReleaseDisabledEnemy(Ref<EnemyInfo> enemy);
    void TryToStopCart();
    bool CanMove() const;
    void SetRunningState();
    void SetThreatSphereRadius(float radius);
    Routine RestartAfterWait();
    void MasterSwitched();
    void OnTeleportSucceed();
    void BoostGameSpeed();

    static inline Ref<CartController> instance;

    std::vector<Ref<HealthStateController>> enemies;
    RoutineHandle restart;
    bool isRunning = false;
    bool isSkip = false;
};

} // namespace Halvesk
