#include "Benchmarks.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "foundation/scenes/AdditiveSceneLoader.h"
#include "measuring/FrameMeter.h"
#include "support/InProcessGame.h"

#include <malloc.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace Halvesk {
namespace {

constexpr double OneMegabyte = 1 << 20;
constexpr int Cycles = 4;

double HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / OneMegabyte;
}

bool IsLoaded(MapNames scene) {
    return std::ranges::any_of(Scenes::Loaded(), [&](const auto& loaded) { return loaded->Name() == ToText(scene); });
}

/// A frame at the headset's pace: the scene thread has the rest of it.
void RunPacedFrame(FrameMeter& meter) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(11111);
    meter.RunFrame();
    std::this_thread::sleep_until(end);
}

/// Runs frames until every scene of the group is there and nothing is queued.
void SettleOn(FrameMeter& meter, const StageSceneNames& group) {
    for (int frame = 0; frame < 900; ++frame) {
        RunPacedFrame(meter);
        if (!Scenes::IsLoading() && std::ranges::all_of(group.MapNames, IsLoaded)) {
            return;
        }
    }
    throw std::runtime_error("a stage's scenes did not load within ten seconds");
}

} // namespace

Counters MeasureEscortStage() {
    InProcessGame game;
    game.StartMatch("EscortThePayload_HV_LS");
    const std::vector<StageSceneNames>& groups = GameInfoCore::MapInfo->GetStagesSceneNamesToLoad();
    FrameMeter meter;
    meter.RunFor(2);
    meter.Restart();

    // As the stage changer does: the next stage's scenes while the first stage goes on, then the first's let go; and
    // back, so that each cycle ends where it began.
    double heapAfterFirstCycle = 0;
    double mostAbove = 0;
    for (int cycle = 0; cycle < Cycles; ++cycle) {
        const double heapBefore = HeapInUse();
        AdditiveSceneLoader::LoadScenes(groups[1].MapNames);
        SettleOn(meter, groups[1]);
        mostAbove = std::max(mostAbove, HeapInUse() - heapBefore);
        AdditiveSceneLoader::UnloadScenes(groups[1].MapNames);
        AdditiveSceneLoader::LoadScenes(groups[0].MapNames);
        SettleOn(meter, groups[0]);
        AdditiveSceneLoader::UnloadScenes(groups[0].MapNames);
        for (int frame = 0; frame < 3; ++frame) {
            RunPacedFrame(meter);
        }
        if (cycle == 0) {
            heapAfterFirstCycle = HeapInUse();
        }
    }
    game.Step(0); // Notices aborted callbacks.
    const FrameMeter::Readings& frames = meter.readings;
    return {{"mean_ms", frames.milliseconds.Mean()},
            {"p99_ms", frames.milliseconds.Quantile(0.99)},
            {"longest_ms", frames.milliseconds.Greatest()},
            {"cpu_longest_ms", frames.processorMilliseconds.Greatest()},
            {"stage_mb", mostAbove},
            {"growth_mb", HeapInUse() - heapAfterFirstCycle}};
}

} // namespace Halvesk
