#pragma once

#include "enemies/hits/FreezableHitHandler.h"

namespace Halvesk {

class OrcArrowHitController;
class SlowingController;

struct FreezingArrowKillInfo : KillInfo {
    float Damage = 0;
    Vector3 HitDirection{};
};

/// A freezing arrow kills by freezing. An orc that resists it is slowed, and wounded as by any arrow.
class OrcFreezingArrowHitController : public FreezableHitHandler {
public:
    // Set by the template.
    Ref<OrcArrowHitController> arrowHitController;
    Ref<SlowingController> slowingController;

    void GetHit(const HitInfoAbstract& hitInfo) override;

    static void DeclareCalls(RemoteCalls<OrcFreezingArrowHitController>& calls);

private:
    void RPCGetHitOrcFreezingArrow(Sender sender, float damage, Vector3 hitDirection, int hitterActorNumber);
};

/// Freezes the orc, and shatters it at once if the arrow would have killed it anyway. Give it only the kind of kill
/// that comes as a FreezingArrowKillInfo.
class OrcFreezingArrowKilledController : public EnemyKillHandler {
public:
    // Set by the template.
    Ref<FreezeController> freezeController;
    Ref<HealthStateController> healthStateController;
    Ref<FrozenEnemyBreakController> frozenEnemyBreakController;

    void GetKilled(const KillInfo& killInfo) override;
};

/// An ice bolt kills by freezing, and leaves the health as it is.
class EnemyFreezeOnHitController : public EnemyHitHandler {
public:
    void GetHit(const HitInfoAbstract& hitInfo) override;

    static void DeclareCalls(RemoteCalls<EnemyFreezeOnHitController>& calls);

private:
    void RPCGetHitFreeze(Sender sender, int hitterActorNumber);
};

class EnemyFreezeKilledController : public EnemyKillHandler {
public:
    // Set by the template.
    Ref<FreezeController> freezeController;

    void GetKilled(const KillInfo&) override { freezeController->SetIsFrozen(true); }
};

/// An ice bolt only slows an orc that resists freezing.
class OrcIceBoltHitController : public EnemyHitHandler {
public:
    // Set by the template.
    Ref<SlowingController> slowingController;

    void GetHit(const HitInfoAbstract& hitInfo) override;

    static void DeclareCalls(RemoteCalls<OrcIceBoltHitController>& calls);

private:
    void RPCGetHitIceResistantIceCloud(Sender sender);
};

} // namespace Halvesk
