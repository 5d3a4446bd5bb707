/*
 * Keeps one file for each map and treats it as the truth: an update loads it, replaces the current
 * player's row if the points are better, sorts and writes the whole table back. The player's id is
 * static, so all instances share it, and a new id starts a new row.
 */
#include "progression/leaderboards/LocalLeaderboard.h"

#include "foundation/rooms/RoomPropertiesController.h"
#include "platform/storage/Files.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Log.h"
#include "progression/leaderboards/Guid.h"

#include <algorithm>

namespace Halvesk {
namespace {

// The sort is stable, so on equal points the older row stays ahead of the one just added.
void SortBestFirst(std::vector<LocalLeaderboardDataRow>& rows) {
    std::ranges::stable_sort(rows, std::greater(), &LocalLeaderboardDataRow::Points);
}

} // namespace

void LocalLeaderboard::GenerateNewPlayerGUID() {
    Log::Info("New player GUID");
    playerGUID = NewGuid();
}

std::filesystem::path LocalLeaderboard::FileOfMap() {
    return Folders::Current().saves / (std::string(EnumName(RoomPropertiesController::GetGameMap())) + ".leadb");
}

const LocalLeaderboardDataTable& LocalLeaderboard::LoadData() {
    const std::filesystem::path file = FileOfMap();
    std::error_code failure;
    if (!std::filesystem::exists(file, failure)) {
        Log::Info("Generating new leaderboard file");
        dataTable = {.Rows = std::vector<LocalLeaderboardDataRow>()};
        Save();
        return dataTable;
    }
    // This empty list is what remains if the read fails, and the sort at the end needs a list to
    // work on.
    dataTable.Rows.emplace();
    std::string damage = "cannot be read";
    const std::optional<std::string> bytes = Files::Read(file);
    std::optional<LocalLeaderboardDataTable> read = bytes ? LeaderboardFileFormat::Read(*bytes, &damage) : std::nullopt;
    if (!read) {
        // Set the board aside before anything can write over it; the next result starts a new one.
        Log::Warning("File corrupted");
        Files::KeepAside(file, damage);
    } else if (!read->Rows) {
        Log::Warning("Generating fresh save from corrupt save");
        dataTable = {.Rows = std::vector<LocalLeaderboardDataRow>()};
        Save();
    } else {
        dataTable = std::move(*read);
    }
    SortBestFirst(*dataTable.Rows);
    return dataTable;
}

void LocalLeaderboard::UpdateLeaderboardData(const std::string& name, int points) {
    LoadData();
    std::vector<LocalLeaderboardDataRow>& rows = *dataTable.Rows;
    const auto own = std::ranges::find(rows, playerGUID, &LocalLeaderboardDataRow::Id);
    // A tie also returns here, so the row keeps its old name and the file is not written.
    if (own != rows.end() && own->Points >= points) {
        return;
    }
    if (own != rows.end()) {
        // Removing the old row first keeps one row per id. The iterator must not be used after
        // this.
        rows.erase(own);
    }
    rows.push_back({playerGUID, name, points});
    ++dataTable.version;
    SortBestFirst(rows);
    Save();
}

void LocalLeaderboard::Save() const {
    const std::filesystem::path file = FileOfMap();
    if (!Files::Replace(file, LeaderboardFileFormat::Write(dataTable))) {
        Log::Error("Cannot write {}", file.string());
    }
}

} // namespace Halvesk
