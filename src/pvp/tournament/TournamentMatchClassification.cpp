/*
 * Searches the results of a match by player id, and picks out the local player's entry from the
 * static record of the current match.
 */
#include "pvp/tournament/TournamentMatchClassification.h"

#include "platform/system/Log.h"
#include "platform/system/Strings.h"

#include <algorithm>

namespace Halvesk {

// Compares ids only, one entry after another, whatever the results hold.
bool TournamentMatchClassification::Contains(const std::string& persistentId) const {
    return (std::ranges::find(playersResults, persistentId, &TournamentPlayerResult::persistentPlayerID) !=
            std::ranges::end(playersResults));
}

// Keeps the order of the results, duplicates included.
std::vector<std::string> TournamentMatchClassification::Ids() const {
    std::vector<std::string> ids;
    for (const TournamentPlayerResult& result : playersResults) {
        ids.push_back(result.persistentPlayerID);
    }
    return ids;
}

std::optional<TournamentPlayerResult> TournamentLocalMatchResult::LocalPlayerResult() {
    if (!matchClassification) {
        return std::nullopt;
    }
    const std::optional<std::string> localId = TournamentPlayer::LocalPlayerPersistentID();
    std::optional<TournamentPlayerResult> found;
    for (const TournamentPlayerResult& result : matchClassification->playersResults) {
        Log::Info("Match classification result: deaths: {}hits: {}isqualified: {}orderoflasthit: {}"
                  "persistentPlayerID: {}totaldeaths: {}totalhits: {}",
                  result.deaths, result.hits, ToText(result.isQualified), result.orderOfLastHit,
                  result.persistentPlayerID, result.totalDeaths, result.totalHits);
        // The first match is kept, but the loop runs on so that each entry reaches the log.
        // Without a local id all are logged and nothing is returned.
        if (!found && localId && result.persistentPlayerID == *localId) {
            found = result;
        }
    }
    return found;
}

} // namespace Halvesk
