#pragma once

#include "enemies/hits/EnemyHitHandler.h"

namespace Halvesk {

class EnemyEnableController;
class EnemyMovementController;
class GroundEnemyAnimatorController;

/// The base of the deaths in which an orc falls over and is later cleared away.
class OrcFallHandler : public EnemyKillHandler {
public:
    // Set by the template.
    Ref<EnemyMovementController> enemyMovementController;
    Ref<GroundEnemyAnimatorController> orcAnimatorController;
    Ref<EnemyEnableController> enemyEnableController;

protected:
    enum class Side { Front, Back };

    void FallOn(Side side);
};

/// Stops, and falls on its face.
class OrcArrowKilledController : public OrcFallHandler {
public:
    void GetKilled(const KillInfo& killInfo) override;
};

/// Stops, and is thrown on its back.
class OrcCatapultRockKilledController : public OrcFallHandler {
public:
    void GetKilled(const KillInfo& killInfo) override;
};

/// Falls on its back, and leaves the moving to the boat that it sinks with.
class OrcOnBoatGetKilledController : public OrcFallHandler {
public:
    void GetKilled(const KillInfo&) override { FallOn(Side::Back); }
};

} // namespace Halvesk
