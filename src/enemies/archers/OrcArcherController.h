#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class EnemyArrowShootController;
class EnemyMovementController;
class GroundEnemyAnimatorController;
class HealthStateController;
class OnArrowShootAnimationEventHandler;
class PlayerColliderDetector;
class PlayerController;

/// Makes an archer shoot at the players it comes near, and sends it on its way again afterwards.
class OrcArcherController : public Component {
public:
    // Set by the template.
    Ref<HealthStateController> healthStateController;
    Ref<EnemyMovementController> enemyMovementController;
    Ref<GroundEnemyAnimatorController> orcAnimatorController;
    Ref<PlayerColliderDetector> playerColliderDetector;

    void SetReferences(Ref<EnemyArrowShootController> shooter, Ref<OnArrowShootAnimationEventHandler> events);

private:
    void Enabled() override;

    void TryStartShooting(Ref<PlayerController> player);
    void StartTrackingPathAgain();
    void EndShooting();
    void TakeOverShot();

    Ref<EnemyArrowShootController> enemyArrowShootController;
    Ref<OnArrowShootAnimationEventHandler> onArrowShootAnimationEventHandler;
};

} // namespace Halvesk
