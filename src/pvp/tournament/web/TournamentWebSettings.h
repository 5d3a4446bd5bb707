#pragma once

#include "foundation/game/GameInfo.h"

#include <array>
#include <filesystem>
#include <string>

namespace Halvesk {

/// Where the tournament's services and an arcade venue's leaderboard are, read from "web-services.json": the game's
/// data/ holds the defaults (all empty), and a file of that name in the settings folder replaces any of its fields.
/// Only the host needs keys.
///
///     {"tournamentApi": {"Prod": "https://...", "Stage": "", "Dev": ""},
///      "rejoinDatabase": {"Prod": "...", ...}, "apiKeys": {"Prod": "...", ...}, "webClock": "https://...",
///      "venueLeaderboard": "http://..."}
struct TournamentWebSettings {
    static constexpr const char* FileName = "web-services.json";

    /// By environment.
    std::array<std::string, 3> tournamentApi;
    std::array<std::string, 3> rejoinDatabase;
    std::array<std::string, 3> apiKeys;
    /// Any server that sends a "date" header.
    std::string webClock;
    /// The venue's leaderboard service, to which an arcade posts its results.
    std::string venueLeaderboard;

    /// Read at the first call.
    static const TournamentWebSettings& Current();
    /// In place of the files, for a test.
    static void Use(TournamentWebSettings settings);
    /// The defaults of data/, with the fields of the settings folder's file over them. A FatalError names a
    /// damaged file.
    static TournamentWebSettings Read(const std::filesystem::path& dataFile, const std::filesystem::path& userFile);

    /// The environment in force (GameInfo.awsEndpointType); an error is logged and nothing given for a value
    /// outside the three.
    static std::string BaseAddress();
    static std::string RejoinBaseAddress();
    static std::string ApiKey();

    /// A key may go only to an https address or to one of this machine.
    static bool MayCarryKey(std::string_view url);
};

} // namespace Halvesk
