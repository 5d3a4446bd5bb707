#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class BodyDissapearController;
class HealthStateController;

/// Clears a dead enemy away after it has lain for a while: it fades on the PC tier, and just goes on the mobile tier.
class EnemyEnableController : public NetworkedComponent, public IResetable {
public:
    static constexpr float MinEffectValue = 4.5f;
    static constexpr float MaxEffectValue = 5.5f;

    // Set by the template.
    Ref<BodyDissapearController> bodyDissapearController;
    Ref<HealthStateController> healthStateController;
    bool shouldBeDisabledAfterDeath = true; ///< A new master repeats the clean-up of a dead body.

    /// The seconds for which the body stays, which each client draws anew for each life.
    float EffectDelay() const { return effectDelay; }
    /// Starts the clean-up on every client. Does nothing except on the master.
    void DisableEnemyDelayed();
    void ResetElement() override;

    static void DeclareCalls(RemoteCalls<EnemyEnableController>& calls);

private:
    void Enabled() override;

    void RPCStartBodyDissapearEffect();
    void RPCDisableEnemy();

    Routine FadeLater();
    Routine RemoveLater();
    void TakeOverCleanUp();

    float effectDelay = MinEffectValue;
};

} // namespace Halvesk
