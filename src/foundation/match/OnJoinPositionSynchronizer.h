#pragma once

#include "foundation/match/ISynchronizable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class EnemyMovementController;
class RouteController;

/// Tells a late joiner where something that follows a route is, then has its route and its movement do the same.
class OnJoinPositionSynchronizer : public NetworkedComponent, public ISynchronizable {
public:
    /// A received pose has been applied.
    Event<> OnPositionSynchronize;

    Ref<RouteController> routeController;
    Ref<EnemyMovementController> enemyMovementController;
    bool ShouldSynchronizePosition = true;

    void Synchronize(Ref<NetworkPlayer> player) override;
    /// On the master, moves everybody else's copy to where the master's is.
    void SynchronizeToMaster();

    static void DeclareCalls(RemoteCalls<OnJoinPositionSynchronizer>& calls);

private:
    void Enabled() override;
    void Disabled() override;

    void SendTransform(const Recipients& recipients);
    void RPCSsynchronizeTransform(Sender sender, Vector3 position, Quaternion rotation, Vector3 target);
};

} // namespace Halvesk
