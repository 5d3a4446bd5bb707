#include "Benchmarks.h"
#include "measuring/Samples.h"
#include "support/InProcessGame.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace Halvesk {
namespace {

constexpr double Megabyte = 1 << 20;

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte;
}

/// What of the process is in memory now.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    status >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / Megabyte;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / Megabyte;
}

/// Defends the gate for a while, lets it fall, and starts the next match.
void PlayAndRestart(Client& game) {
    constexpr float DefenceSeconds = 200;
    game.Do("autoplay on");
    game.Step(DefenceSeconds);
    game.Do("autoplay off");
    game.Until("GameController state: Over", 1000);
    game.Step(8);
    game.Click("Restart");
    game.Click("Yes");
    game.Until("GameController state: Menu");
    game.Step(2);
    game.Click("Start");
    game.ForgetLog();
}

} // namespace

Counters MeasureMemory() {
    constexpr double Hour = 3600;

    InProcessGame game;
    game.StartMatch("ElvenTown");
    NetworkRuntime::SetTap({}); // The driver's record of what is sent is no part of the game.

    // The first match builds what all later ones share.
    PlayAndRestart(game);
    const double heapAtFirst = HeapMegabytes();
    const double residentAtFirst = ResidentMegabytes();
    const double end = Time::PreciseUnscaled() + Hour;
    int restarts = 0;
    for (; Time::PreciseUnscaled() < end; ++restarts) {
        PlayAndRestart(game);
    }
    return {{"peak_mb", PeakResidentMegabytes()},
            {"growth_mb", HeapMegabytes() - heapAtFirst},
            {"resident_growth_mb", ResidentMegabytes() - residentAtFirst},
            {"restarts", restarts}};
}

} // namespace Halvesk
