#pragma once

#include "platform/network/NetworkedComponent.h"
#include "progression/statistics/GameOverStatsCore.h"
#include "progression/statistics/GameOverStatsPlayerFeat.h"

#include <vector>

namespace Halvesk {

class GameOverStatsAnalizer;

/// Collects the players' reports on the master, and hands the feats to every client.
class GameOverStatsDisplayer : public NetworkedComponent {
public:
    static inline Event<const std::vector<GameOverStatsPlayerFeat>&> OnStatsReceived;

    Ref<GameOverStatsAnalizer> gameOverStatsAnalizer;
    /// Activated when the match ends.
    Ref<SceneObject> playerTitlesBoard;
    /// How many reports are kept.
    int playerCount = 4;

    bool StatsReceived() const { return statsReceived; }

    static void DeclareCalls(RemoteCalls<GameOverStatsDisplayer>& calls);

private:
    void Awake() override;
    void Enabled() override;

    void ShowTitlesBoard();
    void RegisterEntry(const GameOverStatsCore& report);
    /// The reports may have gone to the former master: a new one asks every player again.
    void AskAgainIfUndecided();
    void AnalyzeIfComplete();
    void RPCPassFeatsToClients(std::vector<int> photonIDs, std::vector<PlayerFeats> feats, std::vector<float> stats);
    void Publish(const std::vector<GameOverStatsPlayerFeat>& featList);

    /// In order of arrival.
    std::vector<GameOverStatsCore> statsList;
    bool hasGameFinished = false;
    bool hasMasterChanged = false;
    bool statsReceived = false;
};

} // namespace Halvesk
