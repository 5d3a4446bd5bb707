/*
 * Keeps leaderboards in memory and in one text file each, with a row per user, best score first.
 * The constructor only notes which board files exist; Find loads a board on first use, and it then
 * stays in memory, so later edits to its file go unseen. Write changes the board in memory and has
 * Save rewrite the whole file, while Read copies out a range of rows with their ranks. Both rely
 * on the sorted order, which Find sets up and Write preserves.
 */
#include "server/Boards.h"

#include "platform/network/protocol/Protocol.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Halvesk {
namespace {

constexpr const char* Extension = ".board";

/// Spells out whatever could lead a path elsewhere, so that any text can name a board.
std::string FileNameOfBoard(std::string_view board) {
    // The percent sign is spelled out as well, so two different names never share a spelling:
    // "a/b" becomes "a%2Fb.board" and "a%2Fb" becomes "a%252Fb.board".
    std::string name;
    for (const unsigned char letter : board) {
        name += std::isalnum(letter) || letter == '_' ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return name + Extension;
}

/// Writes "<name>.tmp" beside the file and renames that over it, so that a crash leaves the old board or the new.
bool Replace(const std::filesystem::path& file, const std::string& contents) {
    const std::filesystem::path temporary = file.string() + ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) {
        return false;
    }
    // The bytes must reach the disk before the rename. Otherwise a crash could leave the new name
    // on a file whose contents never arrived.
    const bool isWritten = std::fwrite(contents.data(), 1, contents.size(), out) == contents.size() &&
                           std::fflush(out) == 0 && fsync(fileno(out)) == 0;
    // Closed on its own line, so that the file is closed even when the writing failed.
    const bool isClosed = std::fclose(out) == 0;
    std::error_code failure;
    if (isWritten && isClosed) {
        std::filesystem::rename(temporary, file, failure);
        if (!failure) {
            return true;
        }
    }
    // Reached after any failure. The temporary file goes, the old board is untouched, and an error
    // from the removal itself is ignored.
    std::filesystem::remove(temporary, failure);
    return false;
}

} // namespace

Boards::Boards(std::filesystem::path chosenFolder, ServerLog log)
    : folder(std::move(chosenFolder)), log(std::move(log)) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    // The error-code forms do not throw, so a folder that cannot be read gives an empty set
    // instead of stopping the server.
    for (auto entry = std::filesystem::directory_iterator(folder, failure);
         !failure && entry != std::filesystem::end(entry); entry.increment(failure)) {
        if (entry->path().extension() == Extension) {
            stored.insert(entry->path().filename().string());
        }
    }
}

// The pointer leads into the map, whose elements stay put when others are added, so it remains
// valid while more boards load.
Boards::Board* Boards::Find(const std::string& name, bool mayCreate) {
    if (const auto found = loaded.find(name); found != loaded.end()) {
        return &found->second;
    }
    const std::string fileName = FileNameOfBoard(name);
    const bool isStored = stored.contains(fileName);
    // The limit counts stored files and stops only new boards; one that already has a file loads
    // even when the limit is reached.
    if (!isStored && (!mayCreate || stored.size() >= Protocol::MaxBoards)) {
        return nullptr;
    }
    Board& board = loaded[name];
    std::ifstream file(folder / fileName);
    for (std::string text; std::getline(file, text) && board.size() < Protocol::MaxBoardRows;) {
        std::istringstream line(text);
        // A line that does not begin with two numbers is skipped. The rest of the line is the
        // name, which may thus contain spaces.
        if (Row row; line >> row.userId >> row.score) {
            std::getline(line >> std::ws, row.userName);
            row.userName.resize(std::min(row.userName.size(), Protocol::MaxNameSize));
            board.push_back(std::move(row));
        }
    }
    // Whatever wrote the file, the board stands best first.
    std::ranges::stable_sort(board, std::greater(), &Row::score);
    return &board;
}

bool Boards::Save(const std::string& name, const Board& board) {
    std::string text;
    for (const Row& row : board) {
        text += fmt::format("{} {} {}\n", row.userId, row.score, row.userName);
    }
    const std::string fileName = FileNameOfBoard(name);
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (!Replace(folder / fileName, text)) {
        log(fmt::format("Cannot write the board {} in {}", fileName, folder.string()));
        return false;
    }
    stored.insert(fileName);
    return true;
}

Wire::Scores Boards::Write(const Wire::WriteScore& write) {
    Board* board = Find(write.board, true);
    if (!board) {
        return {.outcome = Wire::Scores::Outcome::Failed};
    }
    const auto earlier = std::ranges::find(*board, write.userId, &Row::userId);
    if (earlier != board->end()) {
        // A score that is no better changes nothing and writes no file, yet the outcome is the
        // default one, not a failure.
        if (earlier->score >= write.score) {
            return {};
        }
        board->erase(earlier);
    }
    // Of two equal scores, the earlier ranks higher.
    const auto firstBeaten = std::ranges::find_if(*board, [&](const Row& row) { return row.score < write.score; });
    // A line break in a name would start a new row in the file, so the name ends at the first one.
    std::string name = write.userName.substr(0, write.userName.find_first_of("\r\n"));
    board->insert(firstBeaten, {write.userId, write.score, std::move(name)});
    // At most one row was added, so dropping one is enough. It is the lowest, and may be the row
    // just inserted.
    if (board->size() > Protocol::MaxBoardRows) {
        board->pop_back();
    }
    return {.outcome = Save(write.board, *board) ? Wire::Scores::Outcome::Fine : Wire::Scores::Outcome::Failed};
}

Wire::Scores Boards::Read(const Wire::GetScores& request) {
    static const Board empty;
    // Asking for an unknown board does not create it; the answer is then built from an empty one.
    const Board* found = Find(request.board, false);
    const Board& board = found ? *found : empty;
    const int total = static_cast<int>(board.size());
    const int count = std::clamp(request.count, 0, total);
    int first = 0;
    if (request.range == Wire::ScoreRange::AroundUser) {
        const auto viewer = std::ranges::find(board, request.userId, &Row::userId);
        if (viewer == board.end()) {
            return {.outcome = Wire::Scores::Outcome::NoEntry};
        }
        // Centres the range on the viewer and slides it back inside the board. With 10 rows, a
        // count of 5 and the viewer at index 8, 8 - 2 = 6 is clamped to 5, giving ranks 6 to 10.
        first = std::clamp(static_cast<int>(viewer - board.begin()) - count / 2, 0, total - count);
    }
    Wire::Scores scores;
    for (int index = first; index < first + count; ++index) {
        scores.rows.push_back({.userName = board[index].userName, .rank = index + 1, .score = board[index].score});
    }
    return scores;
}

} // namespace Halvesk
