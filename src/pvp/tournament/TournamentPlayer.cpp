/*
 * Keeps a participant's match figures and ties him to a network player through one string
 * property, which the static methods read and write for a given player or the local one.
 */
#include "pvp/tournament/TournamentPlayer.h"

#include "platform/network/Network.h"
#include "platform/system/Log.h"

#include <functional>

namespace Halvesk {

TournamentPlayer::TournamentPlayer(std::string name, std::string id, bool isBot)
    : isBot(isBot), playerName(std::move(name)), matchResult{.persistentPlayerID = std::move(id)} {}

// The last match's figures are replaced while the totals grow, so the same result must not be
// applied twice: with 5 total hits, a result of 3 leaves hits at 3 and totalHits at 8, and a
// repeat would make it 11. The totals inside the argument are ignored.
void TournamentPlayer::UpdateTournamentResult(const TournamentPlayerResult& result) {
    matchResult.hits = result.hits;
    matchResult.deaths = result.deaths;
    matchResult.orderOfLastHit = result.orderOfLastHit;
    matchResult.totalHits += result.hits;
    matchResult.totalDeaths += result.deaths;
}

std::size_t TournamentPlayer::GetHashCode() const {
    return std::hash<std::string>()(PersistentPlayerID() + playerName);
}

std::string TournamentPlayer::GetPersistentPlayerID(const NetworkPlayer& player) {
    if (std::optional<std::string> id = player.Property<std::string>(photonPlayerPersistentIDKey)) {
        return std::move(*id);
    }
    Log::Error("Player {} has no persistent id", player.ActorNumber());
    return missingId;
}

void TournamentPlayer::SetPersistentPlayerID(NetworkPlayer& player, const std::string& id) {
    player.SetProperty(photonPlayerPersistentIDKey, id);
}

std::optional<std::string> TournamentPlayer::LocalPlayerPersistentID() {
    return Network::LocalPlayer()->Property<std::string>(photonPlayerPersistentIDKey);
}

void TournamentPlayer::SetLocalPlayerPersistentID(const std::string& id) {
    Network::LocalPlayer()->SetProperty(photonPlayerPersistentIDKey, id);
}

} // namespace Halvesk
