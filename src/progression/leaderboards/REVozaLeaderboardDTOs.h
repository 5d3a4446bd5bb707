#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Halvesk {

class Data;

/// What a game posts to the venue's leaderboard: one result, or a 0-point entry that only asks.
struct REVozaLeaderboardEntryDTO {
    std::string ParkCode;
    std::string PlayerGuid;
    std::int32_t Score = 0;
    std::string PlayerName;
    std::string MapName;
    std::int32_t WaveNumber = 0;

    /// One member a line, indented by four spaces, in the order above.
    std::string ToJson() const;
    /// The entry as the value of "Item".
    std::string Body() const;
};

/// One entry of the venue's answer.
struct REVozaLeaderboardEntryResponseDTO {
    std::string MapName;
    std::int64_t Date = 0;
    std::string PlayerName;
    std::string ParkCode;
    std::int32_t Score = 0;
    std::int32_t WaveNumber = 0;
    std::string DateTime;
    std::string PlayerGuid;
    std::int64_t Ttl = 0;
    std::int32_t placeInRank = 0;
};

/// The venue's answer: the board's best entries and those around the player.
struct REVozaLeaderboardEntriesResponseDTO {
    std::vector<REVozaLeaderboardEntryResponseDTO> bestScores;
    std::vector<REVozaLeaderboardEntryResponseDTO> scoreNegihborhood;

    /// Throws a FatalError when the answer is not of this form.
    static REVozaLeaderboardEntriesResponseDTO Parse(std::string_view json);
};

} // namespace Halvesk
