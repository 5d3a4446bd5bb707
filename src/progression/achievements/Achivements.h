#pragma once

#include "platform/network/NetworkedComponent.h"

#include <string>

namespace Halvesk {

class EnemyInfo;

/// Counts the local player's killed orcs, headshots, shots through windows and fired arrows over his lifetime, except
/// on the standalone headsets. Orcs are counted on the master's word.
class Achivements : public NetworkedComponent {
public:
    // What each counter's tiers take.
    enum class FiredArrowsAchivementValues { Tier1 = 100, Tier2 = 1000, Tier3 = 5000, Tier4 = 20000, Tier5 = 50000 };
    enum class OrcsKilledAchivementValues {
        Tier1 = 50,
        Tier2 = 500,
        Tier3 = 2500,
        Tier4 = 10000,
        Tier5 = 25000,
        Tier6 = 50000
    };
    enum class HeadShotsAchivementValues {
        Tier1 = 50,
        Tier2 = 500,
        Tier3 = 2500,
        Tier4 = 10000,
        Tier5 = 25000,
        Tier6 = 50000
    };
    enum class WindowShotsAchivementValues { Tier1 = 50, Tier2 = 100, Tier3 = 1000, Tier4 = 20000 };

    void RegisterHeadShot();
    void RegisterWindowShot();
    void RegisterFiredArrow();
    /// No stat is kept apart from the counters.
    int GetStat(const std::string& statName) const;
    /// The counters are written as they change, so there is nothing left to store.
    void StoreAllStats() {}

    static void DeclareCalls(RemoteCalls<Achivements>& calls);

private:
    void Enabled() override;
    void Disabled() override { StoreAllStats(); }

    void OnEnemyKilled(Ref<NetworkPlayer> killer, Ref<EnemyInfo> enemy);
    void RpcRegisterKilledOrc();
};

} // namespace Halvesk
