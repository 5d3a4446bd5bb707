/*
 * Reads a tournament's phase lengths from JSON and puts them in force for the whole process. Use
 * picks the source, has Read check it field by field, keeps the result in current and copies the
 * four phase lengths into the static fields of TournamentTimeController. The match length and the
 * closing delay are not copied; callers get them through Current, which gives the header's
 * defaults until Use has run.
 */
#include "pvp/tournament/TournamentTimetable.h"

#include "platform/storage/Data.h"
#include "platform/storage/Files.h"
#include "platform/system/FatalError.h"
#include "pvp/tournament/TournamentTimeController.h"

namespace Halvesk {
namespace {

constexpr const char* gameTimetable = "tournament/timetable.json";
/// A day: enough for any tournament, and far from an overflow.
constexpr int longestSeconds = 86400;

TournamentTimetable current;

// The result is dropped, so this check leaves current as it was.
const DataCheck timetableIsChecked([] { TournamentTimetable::Read(Data::Load(gameTimetable)); });

TournamentTimetable::Span Seconds(const Data& data, std::string_view field, int shortest) {
    return std::chrono::seconds(data[field].Int(shortest, longestSeconds));
}

} // namespace

TournamentTimetable TournamentTimetable::Read(const Data& data) {
    return {.enrollment = Seconds(data, "enrollmentSeconds", 1),
            .firstPreparation = Seconds(data, "firstPreparationSeconds", 1),
            .preparation = Seconds(data, "preparationSeconds", 1),
            .game = Seconds(data, "gameSeconds", 1),
            .matchMinutes = data["matchMinutes"].Int(1, 60),
            .closeServerDelaySeconds = data["closeServerDelaySeconds"].Int(0, longestSeconds)};
}

// Read finishes before current is assigned, so a timetable that makes it throw leaves both current
// and the clock unchanged.
void TournamentTimetable::Use(const std::filesystem::path& file) {
    if (file.empty()) {
        current = Read(Data::Load(gameTimetable));
    } else {
        const std::optional<std::string> text = Files::Read(file);
        if (!text) {
            throw FatalError("Cannot read the tournament timetable " + file.string());
        }
        current = Read(Data::Parse(*text, file.string()));
    }
    TournamentTimeController::enrollmentDuration = current.enrollment;
    TournamentTimeController::firstPreparationDuration = current.firstPreparation;
    TournamentTimeController::preparationDuration = current.preparation;
    TournamentTimeController::gameDuration = current.game;
}

const TournamentTimetable& TournamentTimetable::Current() {
    return current;
}

} // namespace Halvesk
