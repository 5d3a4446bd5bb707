#pragma once

#include "archery/hits/HitInfo.h"
#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

#include <vector>

namespace Halvesk {

class BodyDebuffEffect;
class EnemyInfo;
class HealthStateController;

/// One way in which an enemy reacts to being hit.
class IEnemyGetHit {
public:
    virtual ~IEnemyGetHit() = default;

    virtual bool IsHandling(const HitInfoAbstract& hitInfo) const = 0;
    virtual void GetHit(const HitInfoAbstract& hitInfo) = 0;
};

/// The only way to damage an enemy: it hands each hit to the first handler that accepts it, and announces it.
class EnemyGetHitController : public NetworkedComponent, public IResetable {
public:
    /// The full health, the enemy, the hit, and the health that it really took.
    static inline Event<float, Ref<EnemyInfo>, const HitInfoAbstract&, float> OnEnemyGotHitStatic;
    /// The full health, and the hitter if there is one.
    Event<float, Ref<NetworkPlayer>> OnEnemyGotHit;

    // Set by the template.
    std::vector<Ref<IEnemyGetHit>> enemyGetHitControllersObjects; ///< In order of priority.
    Ref<HealthStateController> healthStateController;
    Ref<EnemyInfo> enemyInfo;
    float debuffMultiplier = 2;
    Ref<BodyDebuffEffect> bodyDebuffEffect; ///< An enemy without one cannot be debuffed.

    /// Call it on the hitter's client. The record is the same afterwards, so it may go on to the next enemy.
    void GetHit(HitInfoAbstract& hitInfo);

    bool IsDebuffed() const { return isDebuffed; }
    void SetIsDebuffed(bool debuffed);
    void ResetElement() override { SetIsDebuffed(false); }

    static void DeclareCalls(RemoteCalls<EnemyGetHitController>& calls);

private:
    void Exchange(Stream& stream) override;

    void Debuff();
    void RpcSetDebuffed();

    bool isDebuffed = false;
};

} // namespace Halvesk
