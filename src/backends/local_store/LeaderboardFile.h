#pragma once

#include "platform/store/Store.h"

#include <filesystem>

namespace Halvesk {

/// One leaderboard of the local store: a line "id score name" for each user, the best first.
class LeaderboardFile {
public:
    /// Any text can name a board. Lines that cannot be understood are skipped.
    LeaderboardFile(const std::filesystem::path& folder, std::string_view board);

    /// Keeps the better of the user's scores. Of two equal scores, the earlier ranks higher.
    StoreAnswer<> Write(const StoreUser& user, std::int64_t score);
    StoreAnswer<std::vector<StoreScore>> Read(int count, ScoreRange range, std::uint64_t viewerId) const;

private:
    struct Row {
        std::uint64_t userId = 0;
        std::int64_t score = 0;
        std::string userName;
    };

    std::filesystem::path file;
    std::vector<Row> rows;
};

} // namespace Halvesk
