#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class BodyFreezeEffect;
class EnemyAnimatorStateController;
class EnemyMovementController;

/// Slows an enemy's movement and animation, for as long as asked or for a set time. The component itself is disabled;
/// enabling it brings the enemy to a complete halt within a second.
class SlowingController : public NetworkedComponent, public IResetable {
public:
    // Set by the template.
    float slowFactor = 2;
    float timedSlowDuration = 3;
    Ref<EnemyMovementController> enemyMovementController;
    Ref<EnemyAnimatorStateController> enemyAnimatorStateController;

    void SetReferences(Ref<BodyFreezeEffect> effect) { slowingEffect = effect; }

    bool IsSlowed() const { return isSlowed; }
    /// Changes this client's copy only.
    void SetIsSlowed(bool value);
    /// Asks the master, unless this client knows of a timed slow.
    void SetSlowed(bool isToBeSlowed);
    /// Asks the master for a slow that wears off by itself. Asking again restarts its time.
    void SetTimedSlowed(bool isToBeSlowed);
    void ResetElement() override;

    static void DeclareCalls(RemoteCalls<SlowingController>& calls);

private:
    void Enabled() override;
    void Update() override;
    void Exchange(Stream& stream) override { stream.Value(isSlowed, this, &SlowingController::SetIsSlowed); }

    void RpcSetSlowed(bool valueToSet) { SetIsSlowed(valueToSet); }
    void RpcSetTimedSlowed(bool valueToSet);
    Routine Unslow();

    Ref<BodyFreezeEffect> slowingEffect;
    bool isSlowed = false;
    bool timeSlowed = false;
    float startingAnimatorSpeed = 0;
    float t = 0; ///< The progress of the halt, 0..1.
};

} // namespace Halvesk
