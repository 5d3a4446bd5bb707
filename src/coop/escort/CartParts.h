#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/scene/Template.h"

#include <vector>

namespace Halvesk {

class EnemiesSlotsController;
class OnJoinPositionSynchronizer;
class RouteController;
class RoutePoint;

/// Creates the cart on the master when the scene starts, and sets it up on every client once it is known there.
class CartSpawnController : public NetworkedComponent {
public:
    /// On the master, once the cart exists.
    static inline Event<> OnCartSpawned;

    // Set by the scene.
    /// Known to the network pool by its name.
    Template cartPrefab;
    Ref<RoutePoint> spawnRoutePoint;
    std::vector<Ref<RoutePoint>> additionalSpawnRoutePoints;
    /// Spare route points, which the attack slots turn into their routes.
    std::vector<Ref<RoutePoint>> cartEnemyRoutePointsPool;
    /// Along the spawn point's spline.
    float spawnDistanceFromRouteStart = 0;

    int CartID() const { return cartID; }
    /// Sets the cart up once; an id whose view this client lacks yet is tried again at the next value.
    void SetCartID(int viewId);

    /// For the master.
    void SpawnCart();

private:
    void Exchange(Stream& stream) override;

    int cartID = -1;
};

/// At every gate, the master sends its movers' places again, so that clients whose own movement drifted catch up.
class CartOnGateMovementSynchronizer : public Component {
public:
    // Set by the scene.
    std::vector<Ref<RouteController>> routeControllers;
    std::vector<Ref<OnJoinPositionSynchronizer>> onJoinPositionSynchronizers;

private:
    void Enabled() override;

    void SynchronizeMovement();
};

/// On the trigger around the cart that attackers enter: leads them to the cart's attack slots.
class CartAttackTrigger : public Component {
public:
    /// Set by the template.
    Ref<Halvesk::EnemiesSlotsController> enemiesSlotsController;

    Ref<Halvesk::EnemiesSlotsController> EnemiesSlotsController() const { return enemiesSlotsController; }
};

/// Facing the way the cart travels: notices when the cart passes the local player.
class PayloadNearPlayerDetector : public Component {
public:
    /// Once each time the player falls behind.
    static inline Event<> OnPlayerOvertake;

    bool PassedPlayer() const { return passedPlayer; }

private:
    void Update() override;

    Ref<SceneObject> localPlayerTransform;
    bool passedPlayer = false;
};

} // namespace Halvesk
