/*
 * Stores one row per player and board in SQLite and ranks the rows by query when they are read.
 * Keep writes, while Best and Around pick an offset and leave the reading to Ranked. One
 * connection serves all threads, so the three public calls hold the mutex from start to end.
 * Ranked doesn't lock: its caller must already hold the mutex, which can't be locked twice by one
 * thread.
 */
#include "venue/VenueBoards.h"

#include "sqlstore/SqlStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace Halvesk {

namespace {

// Ranked reads these columns by position and fills VenueEntry in the same order, so a change here
// must be made there too.
constexpr const char* Columns = "park, map, guid, name, score, wave, date";
/// Best first; of equal scores the earlier, then the one first kept.
constexpr const char* Order = "ORDER BY score DESC, date ASC, rowid ASC";

} // namespace

VenueBoards::VenueBoards(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &database) != SQLITE_OK) {
        const std::string why = database ? sqlite3_errmsg(database) : "out of memory";
        // SQLite usually hands out a handle even when opening fails, and the destructor doesn't
        // run after a throw from here. The message belongs to the handle, so it is copied before
        // the close.
        sqlite3_close(database);
        throw std::runtime_error("cannot open " + file.string() + ": " + why);
    }
    sqlite3_busy_timeout(database, 5000);
    SqlStatement(database, "CREATE TABLE IF NOT EXISTS entries (park TEXT NOT NULL, map TEXT NOT NULL, "
                           "guid TEXT NOT NULL, name TEXT NOT NULL, score INTEGER NOT NULL, wave INTEGER NOT NULL, "
                           "date INTEGER NOT NULL, PRIMARY KEY (park, map, guid))")
        .Step();
}

VenueBoards::~VenueBoards() {
    sqlite3_close(database);
}

bool VenueBoards::Keep(const VenueEntry& entry) {
    const std::lock_guard lock(mutex);
    // The update needs a strictly higher score: after 500 points, another 500 changes nothing and
    // the older date stays, while 501 replaces name, score, wave and date together.
    SqlStatement statement(database, "INSERT INTO entries (park, map, guid, name, score, wave, date) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (park, map, guid) DO UPDATE SET "
                                     "name = excluded.name, score = excluded.score, wave = excluded.wave, "
                                     "date = excluded.date WHERE excluded.score > entries.score");
    statement.Bind(entry.parkCode).Bind(entry.mapName).Bind(entry.playerGuid).Bind(entry.playerName);
    statement.Bind(entry.score).Bind(entry.waveNumber).Bind(entry.date).Step();
    // The count belongs to the connection's last write, so it must be read before the lock is
    // released. It is 0 if the score was not better.
    return sqlite3_changes(database) > 0;
}

std::vector<VenueEntry> VenueBoards::Ranked(const std::string& parkCode, const std::string& mapName,
                                            std::int64_t offset, std::int64_t count) {
    SqlStatement statement(database, (std::string("SELECT ") + Columns + " FROM entries WHERE park = ? AND map = ? " +
                                      Order + " LIMIT ? OFFSET ?")
                                         .c_str());
    statement.Bind(parkCode).Bind(mapName).Bind(count).Bind(offset);
    std::vector<VenueEntry> entries;
    while (statement.Step()) {
        // The size is taken before the row is added: at offset 5 the third row gets place 5 + 2 +
        // 1 = 8.
        entries.push_back({statement.Text(0), statement.Text(1), statement.Text(2), statement.Text(3),
                           statement.Number(4), statement.Number(5), statement.Number(6),
                           static_cast<int>(offset) + static_cast<int>(entries.size()) + 1});
    }
    return entries;
}

std::vector<VenueEntry> VenueBoards::Best(const std::string& parkCode, const std::string& mapName) {
    const std::lock_guard lock(mutex);
    return Ranked(parkCode, mapName, 0, ShownEntries);
}

std::vector<VenueEntry> VenueBoards::Around(const std::string& parkCode, const std::string& mapName,
                                            const std::string& playerGuid) {
    const std::lock_guard lock(mutex);
    // The player's place: those who stand before him.
    SqlStatement place(database, "SELECT (SELECT COUNT(*) FROM entries AS other WHERE other.park = own.park AND "
                                 "other.map = own.map AND (other.score > own.score OR (other.score = own.score AND "
                                 "(other.date < own.date OR (other.date = own.date AND other.rowid < own.rowid))))), "
                                 "(SELECT COUNT(*) FROM entries WHERE park = own.park AND map = own.map) "
                                 "FROM entries AS own WHERE park = ? AND map = ? AND guid = ?");
    place.Bind(parkCode).Bind(mapName).Bind(playerGuid);
    if (!place.Step()) {
        return {};
    }
    const std::int64_t before = place.Number(0);
    const std::int64_t total = place.Number(1);
    // Five entries go above the player unless the board ends nearby. With 12 before him of 30, the
    // list starts at offset 7; with 28 before him, 23 is cut to 20 so that ten are still shown.
    // The inner max keeps the upper bound from falling below 0 on a board of fewer than ten.
    const std::int64_t first =
        std::clamp<std::int64_t>(before - ShownEntries / 2, 0, std::max<std::int64_t>(total - ShownEntries, 0));
    return Ranked(parkCode, mapName, first, ShownEntries);
}

} // namespace Halvesk
