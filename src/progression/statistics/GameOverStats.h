#pragma once

#include "platform/network/NetworkedComponent.h"
#include "progression/statistics/GameOverStatsCore.h"

namespace Halvesk {

class EnemyInfo;
struct HitInfoAbstract;

/// Sits on every player and counts how they play. The owner's copy reports to the master when the match ends.
class GameOverStats : public NetworkedComponent {
public:
    void InitializeWithPlayer();
    void InitializeWithoutPlayer() { SetEnabled(false); }

    const GameOverStatsCore& Numbers() const { return numbers; }
    /// For a new master: the owner reports again if it has reported already, to this client now.
    void AskForReport();

    static void DeclareCalls(RemoteCalls<GameOverStats>& calls);

private:
    void Enabled() override;

    /// Has an event that names this object's player counted by that player's client.
    template <auto Rpc>
    void CountFor(int playerID);
    void RPCCountAttacksIn(int playerID);
    void RPCCountSniperShot(int playerID);
    void RPCCountCloseCallKill(int playerID);

    void PlayerGotHit(int playerID);
    void OnEnemyHit(float fullHealth, Ref<EnemyInfo> enemy, const HitInfoAbstract& hit, float damageDone);
    void CountArrowFired(Ref<SceneObject> arrow);

    void SendStatsToMaster();
    void PassDataToMaster();
    void RPCSendStatsRequestFromMaster();
    void RPCPassDataToMaster(Sender sender, int localPlayerOwnerID, std::string localPlayerDisplayName,
                             int attacksDodgedCount, int sniperShotCount, int arrowsFiredCount, int arrowsHitCount,
                             int closeCallKillCount, float totalMagicDmgDealt, float totalDmgDealt,
                             float totalBossDmgDealt, int airUnitsHitCount);

    GameOverStatsCore numbers;
    /// The report has been made.
    bool castleDied = false;
};

} // namespace Halvesk
