/*
 * Keeps tournaments and their qualified lists in two SQLite tables over one connection. The
 * constructor opens the file and creates what is missing; after that each method takes the mutex,
 * prepares one or two statements, binds its values and copies the rows out before it returns. The
 * lock also ties sqlite3_changes to the statement just run, because that count belongs to the
 * connection. Lists are only ever added, and the newest one counts.
 */
#include "tournaments/TournamentStore.h"

#include "sqlstore/SqlStatement.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Halvesk {

namespace {

/// A row of TournamentColumns.
ScheduledTournament TournamentAt(const SqlStatement& row) {
    // The indexes follow the column order of TournamentColumns, so the two must change together. A
    // NULL in "finished" becomes an empty optional, not 0.
    ScheduledTournament tournament{row.Text(0), row.Text(1), row.Number(2), std::nullopt};
    if (!row.IsNull(3)) {
        tournament.finished = row.Number(3);
    }
    return tournament;
}

// The space at the end matters: the callers append their WHERE or ORDER BY directly.
constexpr const char* TournamentColumns = "SELECT id, region, starts, finished FROM tournaments ";

// For fixed SQL that returns no rows; the string may hold several statements.
void Execute(sqlite3* database, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(database, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied before the free, since SQLite owns the text and the throw needs it afterwards.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("the database failed: " + message);
    }
}

} // namespace

TournamentStore::TournamentStore(const std::filesystem::path& path) {
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed. It is null only when there was no memory for it.
        const std::string message = database ? sqlite3_errmsg(database) : "out of memory";
        sqlite3_close(database);
        throw std::runtime_error("cannot open the database " + path.string() + ": " + message);
    }
    // The destructor does not run when a constructor throws, so the connection must be closed
    // here.
    try {
        // The server and the schedule command may use the file at the same time.
        sqlite3_busy_timeout(database, 5000);
        // WAL lets readers go on while another connection writes. SQLite applies foreign_keys per
        // connection, so it has to be set at each open for REFERENCES to be enforced.
        Execute(database, "PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON;");
        // AUTOINCREMENT makes "number" rise with each list and never reuse a value, so it gives
        // the order of posting. The index serves the search for a tournament's newest list.
        Execute(database, "CREATE TABLE IF NOT EXISTS tournaments ("
                          "  id TEXT PRIMARY KEY NOT NULL,"
                          "  region TEXT NOT NULL,"
                          "  starts INTEGER NOT NULL,"
                          "  finished INTEGER);"
                          "CREATE TABLE IF NOT EXISTS qualified ("
                          "  number INTEGER PRIMARY KEY AUTOINCREMENT,"
                          "  tournament TEXT NOT NULL REFERENCES tournaments(id),"
                          "  region TEXT NOT NULL,"
                          "  players TEXT NOT NULL,"
                          "  posted INTEGER NOT NULL);"
                          "CREATE INDEX IF NOT EXISTS qualified_by_tournament ON qualified (tournament, number);");
    } catch (...) {
        sqlite3_close(database);
        throw;
    }
}

TournamentStore::~TournamentStore() {
    sqlite3_close(database);
}

// A new tournament starts unfinished: the "finished" of the argument is not stored. On a taken id
// the insert changes 0 rows and the existing row stays as it was.
bool TournamentStore::Schedule(const ScheduledTournament& tournament) {
    const std::lock_guard lock(mutex);
    SqlStatement statement(database, "INSERT INTO tournaments (id, region, starts) VALUES (?, ?, ?) "
                                     "ON CONFLICT (id) DO NOTHING");
    statement.Bind(tournament.id).Bind(tournament.region).Bind(tournament.starts).Step();
    return sqlite3_changes(database) == 1;
}

std::optional<ScheduledTournament> TournamentStore::Find(const std::string& id) {
    const std::lock_guard lock(mutex);
    SqlStatement statement(database, (std::string(TournamentColumns) + "WHERE id = ?").c_str());
    if (statement.Bind(id).Step()) {
        return TournamentAt(statement);
    }
    return std::nullopt;
}

// The start is not compared with the current time, so a tournament that is already running stays
// the next one until it is finished. The id settles equal starts.
std::optional<ScheduledTournament> TournamentStore::NextUnfinished(const std::string& region) {
    const std::lock_guard lock(mutex);
    SqlStatement statement(
        database,
        (std::string(TournamentColumns) + "WHERE region = ? AND finished IS NULL ORDER BY starts, id LIMIT 1").c_str());
    if (statement.Bind(region).Step()) {
        return TournamentAt(statement);
    }
    return std::nullopt;
}

// With unfinished starts at 50, 90 and 120 and now at 100, this gives the one at 90; once that is
// finished, the one at 50.
std::optional<ScheduledTournament> TournamentStore::UnderWay(const std::string& region, std::int64_t now) {
    const std::lock_guard lock(mutex);
    SqlStatement statement(database, (std::string(TournamentColumns) +
                                      "WHERE (region = ? OR region = 'all') AND finished IS NULL AND starts <= ? "
                                      "ORDER BY starts DESC, id DESC LIMIT 1")
                                         .c_str());
    if (statement.Bind(region).Bind(now).Step()) {
        return TournamentAt(statement);
    }
    return std::nullopt;
}

// EXISTS returns a tournament once however many lists it has, where a join would repeat it for
// each list.
std::vector<ScheduledTournament> TournamentStore::FinishedWithQualified(const std::string& region) {
    const std::lock_guard lock(mutex);
    SqlStatement statement(database,
                           (std::string(TournamentColumns) +
                            "WHERE (region = ? OR region = 'all') AND finished IS NOT NULL "
                            "AND EXISTS (SELECT 1 FROM qualified WHERE qualified.tournament = tournaments.id) "
                            "ORDER BY starts, id")
                               .c_str());
    statement.Bind(region);
    std::vector<ScheduledTournament> tournaments;
    while (statement.Step()) {
        tournaments.push_back(TournamentAt(statement));
    }
    return tournaments;
}

// The condition in the UPDATE makes the first finish win, even between processes: finishing at 500
// and again at 600 leaves 500. When no row changed, the second query tells a finished tournament
// from an unknown id.
TournamentStore::Finishing TournamentStore::Finish(const std::string& id, std::int64_t now) {
    const std::lock_guard lock(mutex);
    SqlStatement update(database, "UPDATE tournaments SET finished = ? WHERE id = ? AND finished IS NULL");
    update.Bind(now).Bind(id).Step();
    if (sqlite3_changes(database) == 1) {
        return Finishing::Finished;
    }
    SqlStatement find(database, "SELECT 1 FROM tournaments WHERE id = ?");
    return find.Bind(id).Step() ? Finishing::AlreadyFinished : Finishing::Unknown;
}

// Adds a row and leaves earlier lists in place. The tournament must exist, or the foreign key
// rejects the row.
void TournamentStore::AddQualified(const QualifiedList& list) {
    const std::lock_guard lock(mutex);
    SqlStatement statement(database, "INSERT INTO qualified (tournament, region, players, posted) VALUES (?, ?, ?, ?)");
    statement.Bind(list.tournament).Bind(list.region).Bind(list.players).Bind(list.posted).Step();
}

// Sorted by number and not by "posted", because two lists can carry the same second and a clock
// can be set back.
std::optional<QualifiedList> TournamentStore::LastQualified(const std::string& tournament) {
    const std::lock_guard lock(mutex);
    SqlStatement statement(database, "SELECT tournament, region, players, posted FROM qualified WHERE tournament = ? "
                                     "ORDER BY number DESC LIMIT 1");
    if (statement.Bind(tournament).Step()) {
        return QualifiedList{statement.Text(0), statement.Text(1), statement.Text(2), statement.Number(3)};
    }
    return std::nullopt;
}

// The whole schedule, finished tournaments included.
std::vector<ScheduledTournament> TournamentStore::Schedule() {
    const std::lock_guard lock(mutex);
    SqlStatement statement(database, (std::string(TournamentColumns) + "ORDER BY starts, id").c_str());
    std::vector<ScheduledTournament> tournaments;
    while (statement.Step()) {
        tournaments.push_back(TournamentAt(statement));
    }
    return tournaments;
}

// Every list in the order of posting, those replaced by a later one included.
std::vector<QualifiedList> TournamentStore::QualifiedLists() {
    const std::lock_guard lock(mutex);
    SqlStatement statement(database, "SELECT tournament, region, players, posted FROM qualified ORDER BY number");
    std::vector<QualifiedList> lists;
    while (statement.Step()) {
        lists.push_back({statement.Text(0), statement.Text(1), statement.Text(2), statement.Number(3)});
    }
    return lists;
}

} // namespace Halvesk
