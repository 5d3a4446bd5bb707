#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class EnemyGetKilledController;

/// Pays an enemy's killer. The master draws whether there is gold; the killer's client draws how much.
class GoldDropController : public NetworkedComponent {
public:
    /// On the killer's client: the amount, and where the enemy is.
    static inline Event<int, const Vector3&> OnPlayerGetGold;

    Ref<EnemyGetKilledController> enemyGetKilledController;
    /// Both are included.
    int minGold = 0;
    int maxGold = 0;
    /// In percent.
    int goldDropChance = 0;

    // For testers. Each drop takes its defaults as it is made.
    void SetDefaultValues();
    void BringDefaultSettings();
    /// Makes every kill pay, and that much more. Less than nothing is paid as nothing.
    void AddGoldTester(int goldToAdd);

    static void DeclareCalls(RemoteCalls<GoldDropController>& calls);

private:
    void Awake() override { SetDefaultValues(); }
    void Enabled() override;

    void TryToDropGold(Ref<NetworkPlayer> killer);
    void RpcDropGold();

    int defaultMinGold = 0;
    int defaultMaxGold = 0;
    int defaultGoldDropChance = 0;
};

} // namespace Halvesk
