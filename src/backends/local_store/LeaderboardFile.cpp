/*
 * Keeps a board in memory as rows in ranking order, loaded whole by the constructor and written
 * back whole after each change. The order of the lines is the ranking: loading does not sort, so
 * Write must insert at the right place, and Read derives ranks from positions.
 */
#include "backends/local_store/LeaderboardFile.h"

#include "platform/storage/Files.h"
#include "platform/system/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace Halvesk {
namespace {

/// Spells out whatever could lead a path elsewhere.
std::string FileNameOfBoard(std::string_view board) {
    // "a/b" becomes "a%2Fb.txt". The percent sign is spelled out as well, so two boards cannot end
    // up with one name.
    std::string name;
    for (const unsigned char letter : board) {
        name += std::isalnum(letter) || letter == '_' ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return name + ".txt";
}

} // namespace

LeaderboardFile::LeaderboardFile(const std::filesystem::path& folder, std::string_view board)
    : file(folder / FileNameOfBoard(board)) {
    for (const std::string& text : Split(Files::Read(file).value_or(""), '\n')) {
        std::istringstream line(text);
        if (Row row; line >> row.userId >> row.score) {
            // The name is the rest of the line, so it may contain spaces.
            std::getline(line >> std::ws, row.userName);
            rows.push_back(row);
        }
    }
}

StoreAnswer<> LeaderboardFile::Write(const StoreUser& user, std::int64_t score) {
    const auto earlier = std::ranges::find(rows, user.id, &Row::userId);
    if (earlier != rows.end()) {
        // An equal score changes nothing, and the file is not touched.
        if (earlier->score >= score) {
            return {};
        }
        rows.erase(earlier);
    }
    // Behind all equal scores: 80 joins 90, 80, 70 in third place.
    const auto firstBeaten = std::ranges::find_if(rows, [score](const Row& row) { return row.score < score; });
    // A line break in the name would split the row in two when the file is loaded.
    rows.insert(firstBeaten, {user.id, score, user.name.substr(0, user.name.find('\n'))});

    std::string text;
    for (const Row& row : rows) {
        text += fmt::format("{} {} {}\n", row.userId, row.score, row.userName);
    }
    std::error_code failure;
    std::filesystem::create_directories(file.parent_path(), failure);
    return {.error = Files::Replace(file, text) ? "" : "Cannot write " + file.string()};
}

StoreAnswer<std::vector<StoreScore>> LeaderboardFile::Read(int count, ScoreRange range, std::uint64_t viewerId) const {
    const int total = static_cast<int>(rows.size());
    count = std::clamp(count, 0, total);
    int first = 0;
    if (range == ScoreRange::AroundUser) {
        const auto viewer = std::ranges::find(rows, viewerId, &Row::userId);
        if (viewer == rows.end()) {
            return {.error = "The user has no entry on that board", .errorCode = Store::UserHasNoScore};
        }
        // Centred on the viewer, then shifted to stay on the board. With 20 rows and a count of 5,
        // index 9 starts at 7, and index 19 starts at 15 instead of 17. The upper bound is never
        // negative, as count is at most total.
        first = std::clamp(static_cast<int>(viewer - rows.begin()) - count / 2, 0, total - count);
    }
    std::vector<StoreScore> scores;
    for (int index = first; index < first + count; ++index) {
        scores.push_back({.userName = rows[index].userName, .rank = index + 1, .score = rows[index].score});
    }
    return {scores};
}

} // namespace Halvesk
