#pragma once

#include "platform/network/protocol/Transport.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Halvesk {

/// The command line of the game and of the driver.
struct Options {
    /// Automatic takes a headset where a runtime has one, and the desktop otherwise.
    enum class Display { Automatic, Desktop, Headset };

    Display display = Display::Automatic;
    /// HOST[:PORT], in place of every region's server.
    std::string server;
    /// What to make worse of the link to the server, for tests.
    LinkConditions link;
    /// A WAV file that speaks in place of the microphone.
    std::filesystem::path microphone;
    /// In place of the login name.
    std::string name;
    /// In place of the XDG folders.
    std::filesystem::path dataDir;
    std::string build = "pc";
    std::optional<std::uint64_t> seed;
    /// The deep link that the store launches the game with, and the id of a group that is launched together.
    std::string launchLink;
    std::uint64_t launchGroup = 0;
    bool hasStoragePermission = true;
    /// In place of the game's own tournament timetable.
    std::filesystem::path tournamentTimetable;
    /// The requests that the store refuses.
    std::vector<std::string> failingStoreCalls;
    /// The calendar's time at launch, in place of the machine's: YYYY-MM-DDTHH:MM:SSZ.
    std::string date;
    /// All of it, for the switches that the game reads itself.
    std::vector<std::string> arguments;
};

/// Returns the options, or the exit code once help, the version or the one line about a mistake has been printed.
std::variant<Options, int> ParseOptions(int argc, char** argv);

} // namespace Halvesk
