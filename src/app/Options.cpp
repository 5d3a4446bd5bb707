/*
 * Turns the command line into an Options, or into an exit code when there is nothing to run.
 * ParseOptions declares the options on a CLI11 parser that writes straight into the fields of one
 * Options, then parses a filtered copy of the arguments. A field whose option is not given keeps
 * its default. The full list stays in `arguments`, since the two single-dash switches never become
 * fields.
 */
#include "app/Options.h"

#include "backends/local_store/LocalStore.h"
#include "platform/network/protocol/Transport.h"
#include "platform/storage/Files.h"
#include "platform/system/DateTime.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace Halvesk {
namespace {

constexpr int UsageError = 2;

/// Leaves out the two single-dash switches, which the parser would take for runs of letters. It wants the rest
/// reversed.
std::vector<std::string> ArgumentsForParser(const std::vector<std::string>& arguments) {
    std::vector<std::string> rest;
    // Starts at 1 to pass over the program's name. Given `game -arcade --seed 7 -botname X`, the
    // result is {"7", "--seed"}: both switches and the bot's name are gone, and the rest is back
    // to front.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "-botname" && i + 1 < arguments.size()) {
            ++i;
        } else if (arguments[i] != "-arcade") {
            rest.insert(rest.begin(), arguments[i]);
        }
    }
    return rest;
}

/// The names of the files in data/builds/.
std::vector<std::string> BuildNames() {
    std::vector<std::string> names;
    std::error_code unreadable;
    // If the folder cannot be opened, the error code keeps this from throwing and the loop has no
    // turns, so CheckBuildName then refuses every name.
    for (const auto& entry : std::filesystem::directory_iterator(Folders::Current().assets / "builds", unreadable)) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem());
        }
    }
    // A directory is listed in no particular order; sorting keeps the error message the same from
    // run to run.
    std::ranges::sort(names);
    return names;
}

// Follows CLI11's rule for checks: an empty string accepts the value, and other text refuses it
// and becomes the message. It runs on a name that was given, not on the default.
std::string CheckBuildName(const std::string& name) {
    const std::vector<std::string> names = BuildNames();
    return std::ranges::count(names, name) > 0
               ? ""
               : fmt::format("there is no build configuration \"{}\"; there are {}", name, fmt::join(names, ", "));
}

// The parser keeps references to `options`, both in its bindings and in the callbacks, so
// `options` must stay where it is until parsing is over.
void DeclareOptions(CLI::App& parser, Options& options) {
    parser.set_version_flag("--version", "Quiverfall " QUIVERFALL_VERSION);
    CLI::Option* desktop = parser.add_flag_callback(
        "--desktop", [&] { options.display = Options::Display::Desktop; }, "Play with mouse and keyboard");
    // Excluding --desktop makes the two together a usage error, so the order in which they are
    // given never decides the display.
    parser
        .add_flag_callback(
            "--vr", [&] { options.display = Options::Display::Headset; }, "Play in a headset, or not at all")
        ->excludes(desktop);
    parser.add_option("--server", options.server, "The room server to use for every region")
        ->type_name("HOST[:PORT]")
        ->check([](const std::string& text) { return ServerAddress::Parse(text) ? "" : "expected HOST or HOST:PORT"; });
    parser.add_option("--name", options.name, "Your name for this run, in place of your chosen or login name")
        ->type_name("NAME");
    parser.add_option("--data-dir", options.dataDir, "Keep settings, saves and logs in this folder")->type_name("DIR");
    parser
        .add_option(
            "--build", options.build,
            "A build configuration: pc, mobile, arcade, development, or tournament, tournament-host and tournament-bot")
        ->type_name("NAME")
        ->check(CheckBuildName);
    parser.add_option("--launch", options.launchLink, "Go straight to DirectLaunch:MAP or JoinToUser:ROOM:REGION")
        ->type_name("LINK");
    parser.add_option("--group", options.launchGroup, "With --launch: meet all who give this number in one room")
        ->type_name("N");
    parser.add_flag_callback(
        "--no-cloud-save", [&] { options.hasStoragePermission = false; }, "Keep progress in the preferences alone");

    // Apart, so that a player looking for how to play need not read them.
    constexpr const char* testing = "For testing";
    // The field is optional, so a seed of 0 still differs from no seed at all.
    parser.add_option("--seed", options.seed, "The same seed and input give the same offline match")
        ->type_name("N")
        ->group(testing);
    // A fraction, not a percentage: 0.25 ignores a quarter of the datagrams, and 25 is refused.
    parser.add_option("--packet-loss", options.link.packetLoss, "The share of datagrams to ignore")
        ->type_name("SHARE")
        ->check(CLI::Range(0.0f, 1.0f))
        ->group(testing);
    parser
        .add_option("--latency", options.link.latencyMilliseconds, "How long to hold back each datagram that arrives")
        ->type_name("MS")
        ->check(CLI::Range(0, 10'000))
        ->group(testing);
    parser.add_option("--microphone", options.microphone, "A WAV file to hear in place of the microphone")
        ->type_name("FILE")
        ->group(testing);
    // Parsing checks that the file exists, not what is in it.
    parser
        .add_option("--tournament-timetable", options.tournamentTimetable,
                    "A tournament's phases and match length, as in data/tournament/timetable.json")
        ->type_name("FILE")
        ->check(CLI::ExistingFile)
        ->group(testing);
    // Bound to a vector, so it takes several names; each must be one of the store's own CallNames.
    parser.add_option("--store-fails", options.failingStoreCalls, "Have the store refuse a request")
        ->check(CLI::IsMember(std::vector<std::string>(LocalStore::CallNames.begin(), LocalStore::CallNames.end())))
        ->group(testing);
    // The check parses the text just to judge it; the field keeps the text itself.
    parser.add_option("--date", options.date, "Start the calendar at this moment, in UTC, rather than now")
        ->type_name("YYYY-MM-DDTHH:MM:SSZ")
        ->check([](const std::string& text) {
            return DateTime::ParseIso(text) ? "" : "expected a date and time such as 2026-12-29T15:00:00Z";
        })
        ->group(testing);
    // The parser never sees these two, so its help would not list them without this footer.
    parser.footer("Switches of arcade venues and test bots:\n"
                  "  -arcade                     Start in arcade mode\n"
                  "  -botname NAME               The end of a test bot's name");
}

} // namespace

// The order matters: options are declared, a dangling -botname is refused, and then the rest is
// parsed.
std::variant<Options, int> ParseOptions(int argc, char** argv) {
    Options options{.arguments = {argv, argv + argc}};
    const std::string program = std::filesystem::path(argv[0]).filename();
    CLI::App parser("Quiverfall: hold the gate with bow and spell, alone or with friends.", program);
    DeclareOptions(parser, options);
    // ArgumentsForParser drops -botname together with the value after it. With no value it would
    // pass the switch on, and the parser would complain about single letters instead. The size
    // test keeps the program's own name from being taken for the switch.
    if (options.arguments.size() > 1 && options.arguments.back() == "-botname") {
        fmt::print(stderr, "{}: -botname needs a NAME (see --help)\n", program);
        return UsageError;
    }
    try {
        parser.parse(ArgumentsForParser(options.arguments));
    } catch (const CLI::Success& request) {
        // Help and version arrive as exceptions too. Success derives from ParseError, so it must
        // be caught first, or a request for help would be reported as a mistake. Here exit()
        // prints the text and returns 0.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program, error.what());
        return UsageError;
    }
    return options;
}

} // namespace Halvesk
