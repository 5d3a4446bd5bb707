/*
 * Gathers the reports on the master until every player in the room has one, then has them analysed
 * and shares the result. RegisterEntry and a player's departure both lead to AnalyzeIfComplete,
 * since either can complete the set. Master and clients end in Publish, which sets the flag that
 * stops a new master from asking again.
 */
#include "progression/statistics/GameOverStatsDisplayer.h"

#include "coop/match/WaveMatchController.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Log.h"
#include "progression/statistics/GameOverStats.h"
#include "progression/statistics/GameOverStatsAnalizer.h"

#include <algorithm>

namespace Halvesk {

void GameOverStatsDisplayer::DeclareCalls(RemoteCalls<GameOverStatsDisplayer>& calls) {
    calls.Add<&GameOverStatsDisplayer::RPCPassFeatsToClients>("RPCPassFeatsToClients", From::Master);
}

void GameOverStatsDisplayer::Awake() {
    WaveMatchController::OnGameFinished.Add(this, &GameOverStatsDisplayer::ShowTitlesBoard);
    Network::OnPlayerLeftRoom.Add(this, &GameOverStatsDisplayer::AnalyzeIfComplete);
    Network::OnMasterSwitched.Add(this, [this] {
        // The flag is kept because the switch may come before this client's match has ended.
        // AskAgainIfUndecided then does nothing, and ShowTitlesBoard repeats the attempt.
        hasMasterChanged = true;
        AskAgainIfUndecided();
    });
}

void GameOverStatsDisplayer::Enabled() {
    WhileEnabled(GameOverStatsCore::OnStatsReceived, &GameOverStatsDisplayer::RegisterEntry);
}

void GameOverStatsDisplayer::ShowTitlesBoard() {
    hasGameFinished = true;
    playerTitlesBoard->SetActive(true);
    // A player's match may end before it hears of the new master, and its report go to the old one.
    if (hasMasterChanged) {
        AskAgainIfUndecided();
    }
}

void GameOverStatsDisplayer::AskAgainIfUndecided() {
    if (!Network::IsMaster() || !hasGameFinished || statsReceived) {
        return;
    }
    // Clearing must come before the requests, or it would discard an answer that had already
    // arrived.
    statsList.clear();
    for (const Ref<GameOverStats>& stats : Scenes::FindAll<GameOverStats>()) {
        stats->AskForReport();
    }
}

void GameOverStatsDisplayer::RegisterEntry(const GameOverStatsCore& report) {
    Log::Info("Entry received: {}", report.GetNumbers());
    if (!Network::IsMaster()) {
        return;
    }
    // A repeated report replaces the earlier one in place. This keeps one entry per player, on
    // which the size comparison in AnalyzeIfComplete relies.
    const auto earlier =
        std::ranges::find(statsList, report.LocalPlayerGameObjectID, &GameOverStatsCore::LocalPlayerGameObjectID);
    if (earlier != statsList.end()) {
        *earlier = report;
    } else if (std::ssize(statsList) < playerCount) {
        statsList.push_back(report);
    } else {
        return;
    }
    AnalyzeIfComplete();
}

void GameOverStatsDisplayer::AnalyzeIfComplete() {
    if (!Network::IsMaster()) {
        return;
    }
    // Those who left count no more: each player still here must have reported, and only they.
    std::erase_if(statsList, [](const GameOverStatsCore& report) {
        const Ref<NetworkPlayer> player = Network::FindPlayer(report.LocalPlayerGameObjectID);
        return !player || player->HasLeft();
    });
    // The ids are unique and those who left are gone, so equal sizes mean that nobody is
    // outstanding. With four players and three reports this returns; if the fourth leaves, three
    // match three and the analysis runs.
    if (statsList.empty() || statsList.size() != Network::Players().size()) {
        return;
    }
    const std::vector<GameOverStatsPlayerFeat> featList = gameOverStatsAnalizer->GetFeatsList(statsList);
    // The feats travel as three parallel lists, where one index describes one feat.
    std::vector<int> photonIDs;
    std::vector<PlayerFeats> feats;
    std::vector<float> stats;
    for (const GameOverStatsPlayerFeat& feat : featList) {
        photonIDs.push_back(feat.PhotonID);
        feats.push_back(feat.Feat);
        stats.push_back(feat.Stat);
    }
    Call<&GameOverStatsDisplayer::RPCPassFeatsToClients>(To::Others, photonIDs, feats, stats);
    // The call goes to the others only, so the master publishes for itself.
    Publish(featList);
}

void GameOverStatsDisplayer::RPCPassFeatsToClients(std::vector<int> photonIDs, std::vector<PlayerFeats> feats,
                                                   std::vector<float> stats) {
    // The loop below indexes all three lists by the length of the first, so lists of unequal
    // length are dropped whole.
    if (feats.size() != photonIDs.size() || stats.size() != photonIDs.size()) {
        return;
    }
    std::vector<GameOverStatsPlayerFeat> featList;
    for (std::size_t index = 0; index < photonIDs.size(); ++index) {
        featList.push_back({photonIDs[index], feats[index], stats[index]});
    }
    Publish(featList);
}

void GameOverStatsDisplayer::Publish(const std::vector<GameOverStatsPlayerFeat>& featList) {
    // The flag is set first, so that a listener that asks StatsReceived() during the event gets
    // true.
    statsReceived = true;
    OnStatsReceived(featList);
}

} // namespace Halvesk
