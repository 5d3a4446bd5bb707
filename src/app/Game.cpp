/*
 * Brings the game up from its options and takes it down again, in an order that each step relies
 * on: folders before the log and the preferences, checked data before the backends, and the first
 * scene last. RunProgram wraps a program's body, so that a FatalError thrown anywhere in it ends
 * as an exit code.
 */
#include "app/Game.h"

#include "content/Content.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/math/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Data.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Application.h"
#include "platform/system/DateTime.h"
#include "platform/system/FatalError.h"
#include "platform/system/GameState.h"
#include "platform/system/Heap.h"
#include "platform/system/Log.h"
#include "platform/system/Time.h"
#include "pvp/tournament/TournamentTimetable.h"
#include "pvp/tournament/web/TournamentWebSettings.h"

#include <fmt/core.h>

#include <random>

namespace Halvesk {
namespace {

/// Of a date that the options have checked.
Time::Date LaunchDate(const std::string& iso) {
    return DateTime::ParseIso(iso)->ToDate();
}

} // namespace

Game::Game(const Options& options) {
    Heap::Prepare();
    Application::SetArguments(options.arguments);
    Folders::Choose(options.dataDir);
    logFile.emplace(Folders::Current().logs);
    Preferences::Open(Folders::Current().settings / "preferences.txt");
    // A given seed makes the random numbers repeatable; otherwise every launch draws a new one.
    Random = RandomSource(options.seed ? *options.seed : std::random_device()());
    Time::SetUtcNow(options.date.empty()
                        ? std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now())
                        : LaunchDate(options.date));

    for (const std::string& file : Data::CheckAllFiles()) {
        Log::Warning("data/{} is only checked to be JSON: no reader checks it at launch", file);
    }
    TournamentWebSettings::Current(); // so that a damaged file of addresses stops the launch
    backends.emplace(options);
    RegisterContent(options.build.c_str());
    TournamentTimetable::Use(options.tournamentTimetable);
    GameInfoCore::ViveportPlayerName = options.name;
    Scenes::Load(FirstScene);
}

// Runs only if the constructor has finished; after a throw there, just the members made so far are
// destroyed.
Game::~Game() {
    // The game hears of the end while its backends still stand, and the preferences stay open
    // until those are gone. The log file is a member, so it outlasts all of this.
    Application::OnQuitting();
    backends.reset();
    Preferences::Close();
    GameState::ResetAll();
}

int RunProgram(int argc, char** argv, const std::function<void(const Options&)>& program) {
    const std::variant<Options, int> parsed = ParseOptions(argc, argv);
    // An exit code in place of options means that parsing has settled the matter, and the program
    // does not run.
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    // Exceptions of other types pass through. Of the path in argv[0] only the last part is
    // printed: "/opt/bin/tool" gives "tool: " and the message.
    try {
        program(std::get<Options>(parsed));
        return EXIT_SUCCESS;
    } catch (const FatalError& error) {
        fmt::print(stderr, "{}: {}\n", std::filesystem::path(argv[0]).filename().string(), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Halvesk
