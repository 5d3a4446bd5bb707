#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace Halvesk {

/// One player's best entry on a board of a venue.
struct VenueEntry {
    std::string parkCode;
    std::string mapName;
    std::string playerGuid;
    std::string playerName;
    std::int64_t score = 0;
    std::int64_t waveNumber = 0;
    /// Unix seconds of when the score was reached.
    std::int64_t date = 0;
    /// From 1; set when read.
    int placeInRank = 0;
};

/// The venues' boards in one SQLite file: a board is a map of one venue's code, and keeps each player's best entry.
/// Of two equal scores the earlier ranks higher. Its calls may come from several threads.
class VenueBoards {
public:
    static constexpr int ShownEntries = 10;

    explicit VenueBoards(const std::filesystem::path& file);
    VenueBoards(const VenueBoards&) = delete;
    VenueBoards& operator=(const VenueBoards&) = delete;
    ~VenueBoards();

    /// Keeps the entry if it beats the player's on its board; true if it did.
    bool Keep(const VenueEntry& entry);
    /// The best entries of the board.
    std::vector<VenueEntry> Best(const std::string& parkCode, const std::string& mapName);
    /// Up to ShownEntries entries with the player's among them, about as many above as below; none if he has none.
    std::vector<VenueEntry> Around(const std::string& parkCode, const std::string& mapName,
                                   const std::string& playerGuid);

private:
    std::vector<VenueEntry> Ranked(const std::string& parkCode, const std::string& mapName, std::int64_t offset,
                                   std::int64_t count);

    std::mutex mutex;
    sqlite3* database = nullptr;
};

} // namespace Halvesk
