#pragma once

#include "enemies/hits/EnemyHitHandler.h"

namespace Halvesk {

class EnemyEnableController;
class EnemyMovementController;
class SlowingController;
class TrollAnimatorController;
class TrollAttackController;

/// Arrows, spells and blasts wound a troll; the killing one is seen at once by the hitter.
class TrollArrowHitController : public EnemyHitHandler {
public:
    void GetHit(const HitInfoAbstract& hitInfo) override;
    /// The same hit as an arrow's: its damage, hitter and spell, from no direction.
    static ArrowHitInfo ConvertToArrowHitInfo(const HitInfoAbstract& hitInfo);

    static void DeclareCalls(RemoteCalls<TrollArrowHitController>& calls);

private:
    void RPCGetHitTroll(Sender sender, float damage, int clientID);
};

/// A freezing arrow only slows a troll down, and wounds it as any arrow.
class TrollFreezingArrowHitController : public Component, public IEnemyGetHit {
public:
    // Set by the template.
    Ref<SlowingController> slowingController;
    Ref<TrollArrowHitController> trollArrowHitController;
    Ref<HealthStateController> healthStateController;
    KillType killTypes{};

    bool IsHandling(const HitInfoAbstract& hitInfo) const override { return IsInsideMask(hitInfo.KillType, killTypes); }
    void GetHit(const HitInfoAbstract& hitInfo) override;
};

/// An ice cloud wounds and slows a troll.
class TrollIceCloudHitController : public EnemyHitHandler {
public:
    // Set by the template.
    Ref<SlowingController> slowingController;

    void GetHit(const HitInfoAbstract& hitInfo) override;

    static void DeclareCalls(RemoteCalls<TrollIceCloudHitController>& calls);

private:
    void RPCGetHitTrollIceCloud(Sender sender, int hitterActorNumber, float damage);
};

/// Whatever kills a troll fells it where it stands.
class TrollKilledController : public EnemyKillHandler {
public:
    // Set by the template.
    Ref<EnemyMovementController> enemyMovementController;
    Ref<EnemyEnableController> enemyEnableController;
    Ref<TrollAttackController> trollAttackController;
    Ref<TrollAnimatorController> trollAnimatorController;

    bool IsHandling(const KillInfo&) const override { return true; }
    void GetKilled(const KillInfo& killInfo) override;
};

} // namespace Halvesk
