#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"
#include "pvp/tournament/TournamentMatchClassification.h"

namespace Halvesk {

class TournamentGroupDivider;
class TournamentLeaderboardController;
class TournamentProgressController;

/// Brings the results of a match to the host: each returning player sends his record of it as his tournament scene
/// loads, and the host files the first copy under the current stage and merges it into the registry.
class TournamentResultsController : public NetworkedComponent, public SceneService<TournamentResultsController> {
public:
    // Set by the scene.
    Ref<TournamentLeaderboardController> leaderboardController;
    Ref<TournamentProgressController> progressController;
    Ref<TournamentGroupDivider> groupDivider;

    /// One for each stage started; the last is the current one.
    std::vector<TournamentStageResults> tournamentResults;

    /// True before the first match of this run.
    static bool IsQualifiedForNextRound();
    /// Whether the current stage holds the result of the match of that group.
    bool IsFiled(const std::vector<std::string>& groupIds) const;

    static void DeclareCalls(RemoteCalls<TournamentResultsController>& calls);

private:
    void Awake() override { TryClaimInstance(); }
    void Start() override;

    void RPCAddMatchResult(Sender sender, std::vector<std::string> playerPersistentIDs, std::vector<int> playersScores,
                           std::vector<int> playersDeaths, std::vector<int> ordersOfLastHit,
                           std::vector<bool> isQualifieds);
    /// The result of a group of the latest division, sent by one of its members.
    bool IsFromItsGroup(const Sender& sender, const std::vector<std::string>& ids) const;
};

} // namespace Halvesk
