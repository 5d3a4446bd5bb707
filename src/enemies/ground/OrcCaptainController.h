#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class EnemyMovementController;
class GroundEnemyAnimatorController;

/// Disabled on an orc that walks. Enabling it makes him stand and command, as on the deck of a boat.
class OrcCaptainController : public NetworkedComponent, public IResetable {
public:
    // Set by the template.
    Ref<EnemyMovementController> movementController;
    Ref<GroundEnemyAnimatorController> orcAnimator;

    void ResetElement() override { SetEnabled(false); }

private:
    void Enabled() override;
};

} // namespace Halvesk
