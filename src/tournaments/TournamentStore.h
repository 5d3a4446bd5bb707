#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace Halvesk {

/// One tournament of the schedule.
struct ScheduledTournament {
    std::string id;
    std::string region; // a region code name, or "all"
    std::int64_t starts = 0;
    std::optional<std::int64_t> finished;
};

/// The players that a tournament's host said were qualified at one division into groups.
struct QualifiedList {
    std::string tournament;
    std::string region;
    std::string players; // persistent ids, one after another
    std::int64_t posted = 0;
};

/// The service's database: the schedule, the qualified lists and the finishes. Every value enters a statement as a
/// bound parameter. It is safe to use from several threads, and from several processes on one file.
class TournamentStore {
public:
    /// Opens the file, making it and its tables if they are missing; throws when it cannot.
    explicit TournamentStore(const std::filesystem::path& path);
    TournamentStore(const TournamentStore&) = delete;
    TournamentStore& operator=(const TournamentStore&) = delete;
    ~TournamentStore();

    /// False when the id is taken.
    bool Schedule(const ScheduledTournament& tournament);
    std::optional<ScheduledTournament> Find(const std::string& id);
    /// The earliest unfinished tournament of exactly that region ("all" included).
    std::optional<ScheduledTournament> NextUnfinished(const std::string& region);
    /// The latest tournament of the region, or of all regions, that has started and not finished.
    std::optional<ScheduledTournament> UnderWay(const std::string& region, std::int64_t now);
    /// The finished tournaments of the region, or of all regions, that have a qualified list.
    std::vector<ScheduledTournament> FinishedWithQualified(const std::string& region);

    enum class Finishing { Finished, AlreadyFinished, Unknown };
    Finishing Finish(const std::string& id, std::int64_t now);

    void AddQualified(const QualifiedList& list);
    std::optional<QualifiedList> LastQualified(const std::string& tournament);

    std::vector<ScheduledTournament> Schedule();
    std::vector<QualifiedList> QualifiedLists();

private:
    std::mutex mutex;
    sqlite3* database = nullptr;
};

} // namespace Halvesk
