/*
 * Loads the addresses and keys of the tournament services from two layered JSON files and gives
 * out the entry for the environment in force. The first call of Current reads the files through
 * Read and ReadOver and keeps the result; later calls return that result unless Use has put other
 * settings in its place. BaseAddress, RejoinBaseAddress and ApiKey each take an index from
 * Environment and look it up in those settings. MayCarryKey stands apart from them: it judges a
 * URL by its text alone, and a caller has to ask it before sending a key.
 */
#include "pvp/tournament/web/TournamentWebSettings.h"

#include "platform/storage/Data.h"
#include "platform/storage/Files.h"
#include "platform/system/EnumNames.h"
#include "platform/system/FatalError.h"
#include "platform/system/GameState.h"
#include "platform/system/Log.h"

#include <optional>

namespace Halvesk {
namespace {

/// Read once a game, from the data folder that the game was given.
std::optional<TournamentWebSettings> chosen;
const auto chosenForTheGame = GameState::Initial(chosen);

std::optional<TournamentWebSettings>& Chosen() {
    return chosen;
}

/// Takes the fields that the file has.
void ReadOver(TournamentWebSettings& settings, const Data& file) {
    // An environment's enum value is its index in the array, so the values have to stay within 0
    // to 2. Entries that the file lacks keep what they held, which is what lets a second file
    // override a single environment.
    const auto readEnvironments = [&file](const char* field, std::array<std::string, 3>& into) {
        if (!file.Has(field)) {
            return;
        }
        for (const Enumerator<AWSEndpointType>& environment : Enumerators<AWSEndpointType>()) {
            if (file[field].Has(environment.name)) {
                into[static_cast<std::size_t>(environment.value)] = file[field][environment.name].String();
            }
        }
    };
    readEnvironments("tournamentApi", settings.tournamentApi);
    readEnvironments("rejoinDatabase", settings.rejoinDatabase);
    readEnvironments("apiKeys", settings.apiKeys);
    if (file.Has("webClock")) {
        settings.webClock = file["webClock"].String();
    }
    if (file.Has("venueLeaderboard")) {
        settings.venueLeaderboard = file["venueLeaderboard"].String();
    }
}

// Reads the shipped file into a throwaway object, so the check exercises the same field reading as
// the game without touching the chosen settings.
const DataCheck webServicesAreChecked([] {
    TournamentWebSettings defaults;
    ReadOver(defaults, Data::Load(TournamentWebSettings::FileName));
});

/// The environment in force, or nothing after logging an error.
std::optional<std::size_t> Environment(const char* what) {
    // The value is tested as a signed number before it becomes an index, so a negative one is
    // refused instead of turning into a huge size_t.
    const auto value = static_cast<int>(GameInfo::awsEndpointType);
    if (value < 0 || value > 2) {
        Log::Error("There is no {} for the tournament environment {}", what, value);
        return std::nullopt;
    }
    return static_cast<std::size_t>(value);
}

// Only the text is lowered, so start must be given in lower case. Just the letters A to Z change:
// 'H' is 72, and 72 + 32 is 104, 'h'.
bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    if (text.size() < start.size()) {
        return false;
    }
    for (std::size_t i = 0; i < start.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
        if (c != start[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

const TournamentWebSettings& TournamentWebSettings::Current() {
    // A FatalError from Read leaves nothing chosen, so the next call reads the files again.
    if (!Chosen()) {
        Chosen() = Read(Folders::Current().assets / FileName, Folders::Current().settings / FileName);
    }
    return *Chosen();
}

void TournamentWebSettings::Use(TournamentWebSettings settings) {
    Chosen() = std::move(settings);
}

TournamentWebSettings TournamentWebSettings::Read(const std::filesystem::path& dataFile,
                                                  const std::filesystem::path& userFile) {
    TournamentWebSettings settings;
    // The order matters, as the later file wins. If the data file sets "Prod" and "Stage" and the
    // user's file only "Stage", "Prod" survives from the first. A file that gives no text is
    // skipped.
    for (const std::filesystem::path& file : {dataFile, userFile}) {
        if (const std::optional<std::string> text = Files::Read(file)) {
            ReadOver(settings, Data::Parse(*text, file.string()));
        }
    }
    return settings;
}

std::string TournamentWebSettings::BaseAddress() {
    const std::optional<std::size_t> environment = Environment("tournament address");
    return environment ? Current().tournamentApi[*environment] : "";
}

std::string TournamentWebSettings::RejoinBaseAddress() {
    const std::optional<std::size_t> environment = Environment("rejoin database address");
    return environment ? Current().rejoinDatabase[*environment] : "";
}

std::string TournamentWebSettings::ApiKey() {
    const std::optional<std::size_t> environment = Environment("tournament key");
    return environment ? Current().apiKeys[*environment] : "";
}

bool TournamentWebSettings::MayCarryKey(std::string_view url) {
    if (StartsWithIgnoringCase(url, "https://")) {
        return true;
    }
    if (!StartsWithIgnoringCase(url, "http://")) {
        return false;
    }
    std::string_view authority = url.substr(7);
    // The authority ends at the first slash, question mark or hash, so nothing in the path or
    // query can pass for the host.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    // An IPv6 address holds colons itself, so it is cut at the closing bracket and not at the
    // port's colon. Without a closing bracket, npos + 1 wraps to 0, the host becomes empty and
    // every later test fails.
    if (host.starts_with('[')) {
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    // The length test turns the prefix match into a whole match, so "localhost.example.com" is
    // refused.
    if (StartsWithIgnoringCase(host, "localhost") && host.size() == 9) {
        return true;
    }
    if (host == "[::1]") {
        return true;
    }
    // 127.0.0.0/8, written as four plain numbers.
    if (!host.starts_with("127.")) {
        return false;
    }
    int parts = 0;
    for (std::string_view rest = host; !rest.empty();) {
        const std::size_t dot = rest.find('.');
        const std::string_view part = rest.substr(0, dot);
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string_view::npos ||
            std::stoi(std::string(part)) > 255) {
            return false;
        }
        ++parts;
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
        // A trailing dot would otherwise end the loop unnoticed, and "127.0.0.1." would count as
        // four parts.
        if (dot != std::string_view::npos && rest.empty()) {
            return false;
        }
    }
    return parts == 4;
}

} // namespace Halvesk
