#include "Benchmarks.h"
#include "drive/Driver.h"
#include "enemies/boats/BoatController.h"
#include "measuring/Samples.h"
#include "measuring/Stopwatch.h"
#include "support/InProcessGame.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <map>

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

/// Lets the gate fall and starts the next match.
void LoseAndRestart(Client& game) {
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

/// Defends the gate for a while, lets it fall, and starts the next match.
void PlayAndRestart(Client& game, float defenceSeconds = 200) {
    game.Do("autoplay on");
    game.Step(defenceSeconds);
    LoseAndRestart(game);
}

/// What a match on Bay was like: its frames, how many boats came alongside, and how many waves began. The frames'
/// times are summed up as the match ends and not kept, so that the heap read after the hour holds no more of the
/// benchmark's own than the heap read after the first match did: a match's times are half a megabyte.
struct Defence {
    double meanMilliseconds = 0;
    double p99Milliseconds = 0;
    int boatsDocked = 0;
    int waves = 0;
};

/// Defends the gate on autoplay a frame at a time, timing each and noting each boat that comes alongside a quay, and
/// then loses and restarts.
Defence MeasureAndRestart(Client& game, float defenceSeconds) {
    Defence defence;
    Samples milliseconds;
    std::map<const BoatController*, bool> wasDocked;
    game.Do("autoplay on");
    for (float time = 0; time < defenceSeconds; time += Driver::FrameTime) {
        const Stopwatch frame;
        game.Step(Driver::FrameTime);
        milliseconds.Add(frame.Milliseconds());
        for (const Ref<BoatController>& boat : Scenes::FindAll<BoatController>()) {
            bool& docked = wasDocked[boat.Get()];
            defence.boatsDocked += boat->IsDocked() && !docked ? 1 : 0;
            docked = boat->IsDocked();
        }
    }
    defence.waves = game.Logged("##### Wave ");
    defence.meanMilliseconds = milliseconds.Mean();
    defence.p99Milliseconds = milliseconds.Quantile(0.99);
    LoseAndRestart(game);
    return defence;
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

Counters MeasureBayMemory() {
    constexpr double Hour = 3600;
    constexpr float DefenceSeconds = 600;

    InProcessGame game;
    game.StartMatch("Bay");
    NetworkRuntime::SetTap({});

    const Defence first = MeasureAndRestart(game, DefenceSeconds);
    const double heapAtFirst = HeapMegabytes();
    const double residentAtFirst = ResidentMegabytes();
    const double end = Time::PreciseUnscaled() + Hour;
    Defence last;
    int restarts = 0;
    int boats = first.boatsDocked;
    for (; Time::PreciseUnscaled() < end; ++restarts) {
        last = MeasureAndRestart(game, DefenceSeconds);
        boats += last.boatsDocked;
    }
    if (first.boatsDocked == 0 || last.boatsDocked == 0) {
        throw std::runtime_error(
            fmt::format("{} boats docked in the first match and {} in the last", first.boatsDocked, last.boatsDocked));
    }
    return {{"peak_mb", PeakResidentMegabytes()},
            {"growth_mb", HeapMegabytes() - heapAtFirst},
            {"resident_growth_mb", ResidentMegabytes() - residentAtFirst},
            {"restarts", restarts},
            {"boats_docked", boats},
            {"last_waves", last.waves},
            {"first_mean_ms", first.meanMilliseconds},
            {"first_p99_ms", first.p99Milliseconds},
            {"last_mean_ms", last.meanMilliseconds},
            {"last_p99_ms", last.p99Milliseconds}};
}

} // namespace Halvesk
