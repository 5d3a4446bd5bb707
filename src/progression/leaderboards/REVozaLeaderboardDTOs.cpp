/*
 * Builds the JSON that is posted to the venue and turns the venue's JSON answer into entries.
 * Writing formats the text directly, while reading goes through Data: from the whole answer to its
 * two lists, then to each entry. Only the list of best scores must be present.
 */
#include "progression/leaderboards/REVozaLeaderboardDTOs.h"

#include "platform/storage/Data.h"

#include <fmt/core.h>

namespace Halvesk {
namespace {

REVozaLeaderboardEntryResponseDTO EntryOf(const Data& data) {
    REVozaLeaderboardEntryResponseDTO entry;
    // An absent key leaves the member's default in place: an empty string here, 0 for the numbers
    // below.
    const auto text = [&data](const char* key, std::string& into) {
        if (data.Has(key)) {
            into = data[key].String();
        }
    };
    const auto number = [&data](const char* key, auto& into) {
        if (data.Has(key)) {
            // The type of into is a reference, so it is stripped to cast to the member's own
            // width: 64 bits for Date and Ttl, 32 for the others.
            into = static_cast<std::remove_reference_t<decltype(into)>>(data[key].Int64());
        }
    };
    text("MapName", entry.MapName);
    number("Date", entry.Date);
    text("PlayerName", entry.PlayerName);
    text("ParkCode", entry.ParkCode);
    number("Score", entry.Score);
    number("WaveNumber", entry.WaveNumber);
    text("DateTime", entry.DateTime);
    text("PlayerGuid", entry.PlayerGuid);
    number("Ttl", entry.Ttl);
    number("placeInRank", entry.placeInRank);
    return entry;
}

std::vector<REVozaLeaderboardEntryResponseDTO> EntriesOf(const Data& answer, const char* key) {
    std::vector<REVozaLeaderboardEntryResponseDTO> entries;
    if (answer.Has(key)) {
        for (const Data& entry : answer[key].Items()) {
            entries.push_back(EntryOf(entry));
        }
    }
    return entries;
}

} // namespace

std::string REVozaLeaderboardEntryDTO::ToJson() const {
    // Doubled braces are fmt's escape for single ones. The two numbers go in without quotes, so
    // they stay JSON numbers.
    return fmt::format(
        "{{\n    \"ParkCode\": {},\n    \"PlayerGuid\": {},\n    \"Score\": {},\n    \"PlayerName\": {},\n"
        "    \"MapName\": {},\n    \"WaveNumber\": {}\n}}",
        JsonQuoted(ParkCode), JsonQuoted(PlayerGuid), Score, JsonQuoted(PlayerName), JsonQuoted(MapName), WaveNumber);
}

std::string REVozaLeaderboardEntryDTO::Body() const {
    return "{\"Item\":" + ToJson() + "}";
}

REVozaLeaderboardEntriesResponseDTO REVozaLeaderboardEntriesResponseDTO::Parse(std::string_view json) {
    const Data answer = Data::Parse(json, "the venue's leaderboard");
    if (!answer.Has("bestScores")) {
        answer["bestScores"].Items(); // fails, naming what is missing
    }
    // The second list may be absent and is then empty, which leaves the view with no row of the
    // player to build a window around.
    return {EntriesOf(answer, "bestScores"), EntriesOf(answer, "scoreNegihborhood")};
}

} // namespace Halvesk
