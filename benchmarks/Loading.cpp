#include "Benchmarks.h"
#include "measuring/Samples.h"
#include "measuring/Stopwatch.h"
#include "support/Party.h"

namespace Halvesk {
namespace {

/// Times a step in several new games, each on a new data folder, so that nothing has been built or saved before.
Counters TimeInNewGames(const std::function<double(const std::filesystem::path& dataDir)>& timeOnce) {
    constexpr int Games = 8;
    Samples milliseconds;
    for (int game = 0; game < Games; ++game) {
        const TemporaryFolder folder;
        milliseconds.Add(timeOnce(folder.Path()));
    }
    return {{"mean_ms", milliseconds.Mean()}};
}

} // namespace

Counters MeasureLaunch() {
    return TimeInNewGames([](const std::filesystem::path& dataDir) {
        const Stopwatch stopwatch;
        DriverProcess game(dataDir);
        game.Until("Loaded scene: MainMenu");
        game.Step(0.01f);
        return stopwatch.Milliseconds();
    });
}

Counters MeasureLoadMap() {
    return TimeInNewGames([](const std::filesystem::path& dataDir) {
        DriverProcess game(dataDir);
        game.GoToMainMenu();
        for (const char* button : {"Singleplayer", "WithSpells", "ElvenTown"}) {
            game.Click(button);
        }
        const Stopwatch stopwatch;
        game.Click("Start");
        game.Until("GameController state: Menu");
        game.Step(0.01f);
        return stopwatch.Milliseconds();
    });
}

} // namespace Halvesk
