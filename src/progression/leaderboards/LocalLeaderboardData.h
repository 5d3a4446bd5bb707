#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvesk {

/// One player's best result on a map.
struct LocalLeaderboardDataRow {
    std::string Id;
    std::string Name;
    std::int32_t Points = 0;

    bool operator==(const LocalLeaderboardDataRow&) const = default;
};

/// A map's results, best first. Without a row list, the file held a table whose list was missing.
struct LocalLeaderboardDataTable {
    std::optional<std::vector<LocalLeaderboardDataRow>> Rows;
    /// The list's change counter, as the file keeps it.
    std::int32_t version = 0;

    bool operator==(const LocalLeaderboardDataTable&) const = default;
};

/// The binary object format of the leaderboard files, for these two classes and their list alone: a record for the
/// table, one for its list with the array of its capacity, and one for each row, the later ones reusing the first
/// one's member list.
namespace LeaderboardFileFormat {

/// The largest file that is read, and the most rows that a list may hold.
inline constexpr std::size_t MaxFileSize = 16 << 20;
inline constexpr std::int32_t MaxRows = 1 << 20;

std::string Write(const LocalLeaderboardDataTable& table);
/// Nothing, and why in `damage`, unless the bytes hold the table and rows of the format, and nothing else.
std::optional<LocalLeaderboardDataTable> Read(std::string_view bytes, std::string* damage = nullptr);

} // namespace LeaderboardFileFormat
} // namespace Halvesk
