/*
 * Carries a finished match's record from its players to the host. On a client, Start sends the
 * stored classification as parallel lists; on the host, RPCAddMatchResult checks the lists, the
 * sender and his group, files the result under the last entry of tournamentResults and passes it
 * to the leaderboard. That entry must exist before a result arrives, otherwise the result is
 * dropped. An accepted result that comes in while there is at most one group ends the tournament.
 */
#include "pvp/tournament/TournamentResultsController.h"

#include "platform/system/Log.h"
#include "pvp/tournament/TournamentGameStateController.h"
#include "pvp/tournament/TournamentGroupDivider.h"
#include "pvp/tournament/TournamentLeaderboardController.h"
#include "pvp/tournament/web/AWSTournamentLeaderboardController.h"

#include <algorithm>

namespace Halvesk {

void TournamentResultsController::DeclareCalls(RemoteCalls<TournamentResultsController>& calls) {
    // Ordinary clients must be able to call this, so the handler itself checks that it runs on the
    // host and that the sender belongs to the group.
    calls.Add<&TournamentResultsController::RPCAddMatchResult>("RPCAddMatchResult", From::Anyone);
}

bool TournamentResultsController::IsQualifiedForNextRound() {
    if (!TournamentLocalMatchResult::matchClassification) {
        return true;
    }
    const std::optional<std::string> localId = TournamentPlayer::LocalPlayerPersistentID();
    for (const TournamentPlayerResult& result : TournamentLocalMatchResult::matchClassification->playersResults) {
        // Without a local id nothing matches, and he counts as not qualified.
        if (localId && result.persistentPlayerID == *localId) {
            return result.isQualified;
        }
    }
    // A record without him is no place in the next round.
    return false;
}

void TournamentResultsController::Start() {
    if (!Network::InRoom() || Network::IsMaster() || !TournamentLocalMatchResult::matchClassification) {
        return;
    }
    std::vector<std::string> ids;
    std::vector<int> kills;
    std::vector<int> deaths;
    std::vector<int> orders;
    std::vector<bool> qualified;
    for (const TournamentPlayerResult& result : TournamentLocalMatchResult::matchClassification->playersResults) {
        Log::Info("Result for id: {}", result.persistentPlayerID);
        ids.push_back(result.persistentPlayerID);
        kills.push_back(result.hits);
        deaths.push_back(result.deaths);
        orders.push_back(result.orderOfLastHit);
        qualified.push_back(result.isQualified);
    }
    Call<&TournamentResultsController::RPCAddMatchResult>(To::Master, ids, kills, deaths, orders, qualified);
}

bool TournamentResultsController::IsFiled(const std::vector<std::string>& groupIds) const {
    if (tournamentResults.empty() || groupIds.empty()) {
        return false;
    }
    // The first member stands for the whole group, which holds as long as nobody plays in two
    // groups of one stage.
    return std::ranges::any_of(
        tournamentResults.back().matchesResults,
        [&groupIds](const TournamentMatchClassification& match) { return match.Contains(groupIds.front()); });
}

bool TournamentResultsController::IsFromItsGroup(const Sender& sender, const std::vector<std::string>& ids) const {
    if (!sender.player || !groupDivider || !groupDivider->Groups()) {
        return false;
    }
    const std::string senderId = TournamentPlayer::GetPersistentPlayerID(*sender.player);
    return std::ranges::any_of(*groupDivider->Groups(), [&](const TournamentGroup& group) {
        // Comparing the lists also compares their order: ids a, b do not match a group listed as
        // b, a. A sender without an id reads as missingId and so matches only a group that holds
        // that string.
        return group.MemberIds() == ids && group.HasMember(senderId);
    });
}

void TournamentResultsController::RPCAddMatchResult(Sender sender, std::vector<std::string> playerPersistentIDs,
                                                    std::vector<int> playersScores, std::vector<int> playersDeaths,
                                                    std::vector<int> ordersOfLastHit, std::vector<bool> isQualifieds) {
    if (!Network::IsMaster()) {
        return;
    }
    std::string described;
    for (const std::string& id : playerPersistentIDs) {
        described += (described.empty() ? "" : ", ") + id;
    }
    Log::Info("receiving match result from: [{}] count {}", described, playerPersistentIDs.size());
    const std::size_t count = playerPersistentIDs.size();
    // Equal lengths are required because the loop below indexes all five lists with one i.
    if (count == 0 || playersScores.size() != count || playersDeaths.size() != count ||
        ordersOfLastHit.size() != count || isQualifieds.size() != count) {
        Log::Warning("A match result that is empty or whose lists differ in length is dropped");
        return;
    }
    // Only the players of a match of this round report it.
    if (tournamentResults.empty() || !IsFromItsGroup(sender, playerPersistentIDs)) {
        Log::Warning("A match result that no group of this round played is dropped");
        return;
    }
    std::vector<TournamentPlayerResult> results;
    for (std::size_t i = 0; i < count; ++i) {
        results.push_back(TournamentPlayerResult::Of(playerPersistentIDs[i], playersScores[i], playersDeaths[i],
                                                     ordersOfLastHit[i], isQualifieds[i]));
    }
    // Several members of a group may send the same match. Only the first copy is merged, since
    // hits and deaths are added to running totals and a second copy would count them twice.
    if (!IsFiled(playerPersistentIDs)) {
        tournamentResults.back().matchesResults.push_back({results});
        leaderboardController->AddMatchResult(results);
    }
    if (groupDivider->CountGroup() <= 1) {
        TournamentGameStateController::SetTournamentGameState(TournamentGameStateType::End);
        // Later copies of the final's result come through here too, so the flag is checked before
        // the scores are saved.
        if (!AWSTournamentLeaderboardController::hasSavedScoresToAWS) {
            AWSTournamentLeaderboardController::SaveToAWSWithLocalFileBackup(leaderboardController->AllPlayersSorted());
        }
    }
}

} // namespace Halvesk
