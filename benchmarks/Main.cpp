#include "Benchmarks.h"
#include "measuring/OwnProcess.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace Halvesk {
namespace {

bool hasAnyFailed = false;

/// One iteration is one whole measurement, staging included, so the results are the counters and not the time.
void Register(const std::string& name, const std::function<Counters()>& measure) {
    const auto run = [measure](benchmark::State& state) {
        for ([[maybe_unused]] const auto iteration : state) {
            try {
                for (const auto& [counter, value] : MeasureInOwnProcess(measure)) {
                    state.counters[counter] = {state.counters[counter] + value, benchmark::Counter::kAvgIterations};
                }
            } catch (const std::exception& error) {
                state.SkipWithError(error.what());
                hasAnyFailed = true;
                break;
            }
        }
    };
    benchmark::RegisterBenchmark(name.c_str(), run)->Unit(benchmark::kSecond);
}

} // namespace
} // namespace Halvesk

int main(int argc, char** argv) {
    using namespace Halvesk;
    Register("Horde/100", [] { return MeasureHorde(100); });
    Register("Horde/200", [] { return MeasureHorde(200); });
    Register("Horde/400", [] { return MeasureHorde(400); });
    Register("Horde/800", [] { return MeasureHorde(800); });
    Register("MobileHorde/100", [] { return MeasureHorde(100, "mobile"); });
    // Every other wave map, on both tiers: what each shows of its scenery differs most.
    for (const char* map : {"HumanCastle", "TheLastStronghold", "Bay", "HumanVillage", "AncientTemple",
                            "WinterMountains", "Castle", "DarkVillage", "Town"}) {
        const std::string name = map;
        Register("Horde/100/" + name, [name] { return MeasureHorde(100, {}, name); });
        Register("MobileHorde/100/" + name, [name] { return MeasureHorde(100, "mobile", name); });
    }
    Register("DragonFire", MeasureDragonFire);
    Register("SiegeEngines", MeasureSiegeEngines);
    Register("BayBoats", MeasureBayBoats);
    Register("Traffic/4", [] { return MeasureTraffic(4); });
    Register("DeathMatch/4", [] { return MeasureDeathMatch(4); });
    Register("Relay/1000", [] { return MeasureRelay(1000); });
    Register("BareRelay/1000", [] { return MeasureBareRelay(1000); });
    Register("ServerMemory", MeasureServerMemory);
    Register("Launch", MeasureLaunch);
    Register("LoadMap", MeasureLoadMap);
    Register("FirstUse", MeasureFirstUse);
    Register("Memory", MeasureMemory);
    Register("BayMemory", MeasureBayMemory);
    Register("EscortStage", MeasureEscortStage);
    // It draws into a window, which needs a display.
    if (std::getenv("DISPLAY")) {
        Register("EscortStageDrawn", MeasureEscortStageDrawn);
    }

    // A measurement takes many samples itself, so one iteration is enough unless the command line asks for more.
    std::string oneIteration = "--benchmark_min_time=0";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, oneIteration.data());
    int count = static_cast<int>(arguments.size());

    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return hasAnyFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
