#pragma once

#include "platform/network/protocol/Messages.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace Halvesk {

using ServerLog = std::function<void(const std::string& line)>;

/// The leaderboards of every game that reaches this server, one file for each in the data folder. Boards take any
/// game's word for its player and score: whoever speaks the protocol can write any row.
class Boards {
public:
    /// Reads a board's file when it is first asked for.
    Boards(std::filesystem::path folder, ServerLog log);

    Wire::Scores Write(const Wire::WriteScore& write);
    Wire::Scores Read(const Wire::GetScores& request);

private:
    struct Row {
        std::uint64_t userId = 0;
        std::int64_t score = 0;
        std::string userName;
    };
    using Board = std::vector<Row>;

    /// Nothing when the board is new and there are as many as the server keeps.
    Board* Find(const std::string& name, bool mayCreate);
    bool Save(const std::string& name, const Board& board);

    std::filesystem::path folder;
    ServerLog log;
    std::map<std::string, Board> loaded;
    /// Of the boards in the folder, by the names of their files.
    std::set<std::string> stored;
};

} // namespace Halvesk
