#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

namespace Halvesk {

class Data;

/// How long each phase of a tournament lasts, and its matches. data/tournament/timetable.json holds it; a test gives
/// every process a shorter one with --tournament-timetable.
struct TournamentTimetable {
    using Span = std::chrono::milliseconds;

    Span enrollment = std::chrono::minutes(5);
    Span firstPreparation = std::chrono::seconds(30);
    Span preparation = std::chrono::minutes(2);
    Span game = std::chrono::minutes(7);
    /// A match of a round, which starts, ends, shows its results and brings its players back within a game window.
    int matchMinutes = 5;
    /// From the end of a tournament to the host's word to the service that it is finished.
    int closeServerDelaySeconds = 300;

    /// Throws a FatalError that names the origin and the field.
    static TournamentTimetable Read(const Data& data);
    /// The game's own, or the file given on the command line, which then replaces it in the clock.
    static void Use(const std::filesystem::path& file = {});
    static const TournamentTimetable& Current();
};

} // namespace Halvesk
