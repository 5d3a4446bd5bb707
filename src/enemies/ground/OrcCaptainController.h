#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class EnemyGetKilledController;
class EnemyMovementController;
class GroundEnemyAnimatorController;
class HealthStateController;
class RoutePoint;

/// Disabled on an orc that walks. Enabling it makes him stand and command, as on the deck of a boat.
class OrcCaptainController : public NetworkedComponent, public IResetable {
public:
    // Set by the template.
    Ref<EnemyMovementController> movementController;
    Ref<GroundEnemyAnimatorController> orcAnimator;
    Ref<EnemyGetKilledController> enemyGetKilledController;
    Ref<HealthStateController> healthStateController;

    /// For the master: runs ashore along the route from that point.
    void LeaveBoat(RoutePoint& routePoint);
    /// For the master: goes down with the boat.
    void KillOrcCaptain();
    void ResetElement() override { SetEnabled(false); }

private:
    void Enabled() override;
};

} // namespace Halvesk
