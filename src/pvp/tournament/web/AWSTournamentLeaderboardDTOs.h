#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Halvesk {

class Data;

// The records of the tournament service. Texts are JSON strings; a key missing from a received record leaves its
// field as it starts.

struct AWSTournamentSemiFinalScoreDTO {
    std::string roomId;
    std::int32_t semiFinalRankInRoom = 0;
};

/// One player's row of a tournament's leaderboard.
struct AWSTournamentLeaderboardEntryDTO {
    std::string playerId;
    std::int32_t rank = 0;
    std::string name;
    std::int32_t stage = 0;
    std::int32_t hits = 0;
    std::int32_t deaths = 0;
    bool isFinalist = false;
    bool isSemifinalist = false;
    AWSTournamentSemiFinalScoreDTO semifinal;
    std::int32_t lastStageDeaths = 0;
    std::int32_t lastStageHits = 0;

    /// A FatalError names what is wrong.
    static AWSTournamentLeaderboardEntryDTO FromData(const Data& data);
};

struct AWSLastTournamentLeaderboardEntriesDTO {
    std::string id;
    std::vector<AWSTournamentLeaderboardEntryDTO> finalists;

    static AWSLastTournamentLeaderboardEntriesDTO FromData(const Data& data);
};

struct AWSLastTournamentsLeaderboardEntriesDTO {
    std::vector<AWSLastTournamentLeaderboardEntriesDTO> tournaments;

    static AWSLastTournamentsLeaderboardEntriesDTO FromData(const Data& data);
};

struct AWSTournamentLeaderboardEntriesResponseDTO {
    std::string Date;
    std::string Guid;
    std::string Region;
    std::vector<AWSTournamentLeaderboardEntryDTO> BestScores;
    std::vector<AWSTournamentLeaderboardEntryDTO> ScoreNeighberhood;
};

/// An upload of a tournament's leaderboard.
struct AWSTournamentLeaderboardEntriesDTO {
    std::string date;
    std::string region;
    std::vector<AWSTournamentLeaderboardEntryDTO> entries;

    /// Indented.
    std::string ToJson() const;
};

struct AWSTournamentLeaderboardGetDTO {
    std::string ParkCode;
    std::string MapName;

    std::string ToJson() const;
};

} // namespace Halvesk
