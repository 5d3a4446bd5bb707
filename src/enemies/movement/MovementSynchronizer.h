#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class EnemyMovementController;
class HealthStateController;

/// Stops an enemy on every client the moment that client learns of its death.
class MovementSynchronizer : public Component {
public:
    // Set by the template.
    Ref<HealthStateController> healthStateController;
    Ref<EnemyMovementController> enemyMovementController;

private:
    void Enabled() override;
    void StopMoving();
};

} // namespace Halvesk
