#pragma once

#include "platform/network/NetworkPlayer.h"

#include <memory>
#include <optional>
#include <string>

namespace Halvesk {

/// How a player of a tournament fared: in the last match, and over the whole tournament.
struct TournamentPlayerResult {
    std::string persistentPlayerID;
    /// Kills.
    int hits = 0;
    int totalHits = 0;
    int deaths = 0;
    int totalDeaths = 0;
    /// Breaks ties between equal kills and deaths: the later last kill wins.
    int orderOfLastHit = 0;
    bool isQualified = false;

    static TournamentPlayerResult Of(std::string id, int hits, int deaths, int orderOfLastHit, bool isQualified) {
        return {.persistentPlayerID = std::move(id),
                .hits = hits,
                .deaths = deaths,
                .orderOfLastHit = orderOfLastHit,
                .isQualified = isQualified};
    }
};

/// A participant of a tournament. Rooms number their players afresh, so a participant is known by the persistent id
/// that his client makes once and carries in the player property "PersistentID".
class TournamentPlayer {
public:
    static constexpr const char* photonPlayerPersistentIDKey = "PersistentID";
    /// What a player without the property reads as.
    static constexpr const char* missingId = "ErrorNoID";

    TournamentPlayer(std::string name, std::string id, bool isBot);

    bool isBot = false;
    std::string playerName;
    TournamentPlayerResult matchResult;
    bool isFinal = false;
    int stageThatGetTo = 1;
    bool isSemiFinal = false;
    /// "A" for the first semifinal filed, "B" for the second.
    std::string semiFinalRoomId;
    /// From 1, in the order of the semifinal's result.
    int semiFinalRankInRoom = 0;

    const std::string& PersistentPlayerID() const { return matchResult.persistentPlayerID; }
    int Hits() const { return matchResult.hits; }
    int Deaths() const { return matchResult.deaths; }
    int TotalHits() const { return matchResult.totalHits; }
    int TotalDeaths() const { return matchResult.totalDeaths; }
    int OrderOfLastHit() const { return matchResult.orderOfLastHit; }
    bool IsQualified() const { return matchResult.isQualified; }
    void SetQualified(bool qualified) { matchResult.isQualified = qualified; }
    bool IsBot() const { return isBot; }
    const std::string& PlayerName() const { return playerName; }

    /// Takes the last match's figures and adds them to the totals; the qualification is not taken.
    void UpdateTournamentResult(const TournamentPlayerResult& result);

    bool Equals(const TournamentPlayer& other) const { return PersistentPlayerID() == other.PersistentPlayerID(); }
    std::size_t GetHashCode() const;

    /// The player's "PersistentID", or "ErrorNoID" with an error in the log.
    static std::string GetPersistentPlayerID(const NetworkPlayer& player);
    /// Visible to everybody in the room. Only the master may write another player's.
    static void SetPersistentPlayerID(NetworkPlayer& player, const std::string& id);
    static std::optional<std::string> LocalPlayerPersistentID();
    /// Into the local player's own properties: the room hears of it from the master, who checks it.
    static void SetLocalPlayerPersistentID(const std::string& id);
};

using TournamentPlayerRef = std::shared_ptr<TournamentPlayer>;

} // namespace Halvesk
