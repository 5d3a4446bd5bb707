#pragma once

#include "archery/hits/KillInfo.h"
#include "foundation/pools/IResetable.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class EnemyInfo;

/// One way in which an enemy dies.
class IEnemyGetKilled {
public:
    virtual ~IEnemyGetKilled() = default;

    virtual bool IsHandling(const KillInfo& killInfo) const = 0;
    virtual void GetKilled(const KillInfo& killInfo) = 0;
};

/// The only way to kill an enemy: once in each life it hands the kill to the first handler that accepts it.
class EnemyGetKilledController : public Component, public IResetable {
public:
    // Raised only for a kill that was handled and has a killer.
    static inline Event<Ref<NetworkPlayer>, Ref<EnemyInfo>> OnEnemyGotKilledStatic;
    Event<Ref<NetworkPlayer>> OnEnemyGotKilled;

    // Set by the template.
    std::vector<Ref<IEnemyGetKilled>> enemyGetKilledControllersObjects; ///< In order of priority.
    Ref<EnemyInfo> enemyInfo;

    /// 0 while no player has killed this enemy.
    int KillerActorNumber = 0;

    bool GotKilled() const { return gotKilled; }
    void GetKilled(const KillInfo& killInfo);
    void ResetElement() override;

private:
    bool gotKilled = false;
};

} // namespace Halvesk
