#include "Benchmarks.h"
#include "backends/opengl/GlObjects.h"
#include "backends/opengl/SceneRenderer.h"
#include "backends/sdl/SdlWindow.h"
#include "coop/escort/PayloadStageController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "foundation/scenes/AdditiveSceneLoader.h"
#include "measuring/FrameMeter.h"
#include "measuring/Stopwatch.h"
#include "player/teleport/TeleportCollider.h"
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

struct Cycled {
    /// The most of the heap that both stages' scenes held above the first's alone.
    double mostAbove = 0;
    double growth = 0;
};

/// As the stage changer does: the next stage's scenes while the first stage goes on, then the first's let go; and
/// back, so that each cycle ends where it began. Told the stage whose scenes are asked for.
Cycled CycleStages(FrameMeter& meter, int cycles, const std::function<void(int stage)>& loading = {}) {
    const std::vector<StageSceneNames>& groups = GameInfoCore::MapInfo->GetStagesSceneNamesToLoad();
    Cycled cycled;
    double heapAfterFirstCycle = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        const double heapBefore = HeapInUse();
        for (const int stage : {1, 0}) {
            if (loading) {
                loading(stage);
            }
            AdditiveSceneLoader::LoadScenes(groups[stage].MapNames);
            SettleOn(meter, groups[stage]);
            if (stage == 1) {
                cycled.mostAbove = std::max(cycled.mostAbove, HeapInUse() - heapBefore);
            }
            AdditiveSceneLoader::UnloadScenes(groups[stage].MapNames);
        }
        for (int frame = 0; frame < 3; ++frame) {
            RunPacedFrame(meter);
        }
        if (cycle == 0) {
            heapAfterFirstCycle = HeapInUse();
        }
    }
    cycled.growth = HeapInUse() - heapAfterFirstCycle;
    return cycled;
}

/// Where a player of that stage stands, looking the way that its first platform faces.
Pose OnPlatformOf(int stage) {
    const TeleportCollider& platform = *PayloadStageController::Instance()->PayloadStages().at(stage).teleports.at(0);
    const SceneObject& anchor = platform.playerRigTransform ? *platform.playerRigTransform : platform.Object();
    return {anchor.Position() + Axis::Up * 1.7f, platform.Object().Rotation()};
}

} // namespace

Counters MeasureEscortStage() {
    InProcessGame game;
    game.StartMatch("EscortThePayload_HV_LS");
    FrameMeter meter;
    meter.RunFor(2);
    meter.Restart();
    const Cycled cycled = CycleStages(meter, Cycles);
    game.Step(0); // Notices aborted callbacks.
    const FrameMeter::Readings& frames = meter.readings;
    return {{"mean_ms", frames.milliseconds.Mean()},
            {"p99_ms", frames.milliseconds.Quantile(0.99)},
            {"longest_ms", frames.milliseconds.Greatest()},
            {"cpu_longest_ms", frames.processorMilliseconds.Greatest()},
            {"stage_mb", cycled.mostAbove},
            {"growth_mb", cycled.growth}};
}

Counters MeasureEscortStageDrawn() {
    InProcessGame game;
    game.StartMatch("EscortThePayload_HV_LS");
    SdlWindow window(SdlWindow::Role::Mirror);
    SceneRenderer renderer;
    FrameMeter meter;
    Pose view = OnPlatformOf(0);
    Samples uploadMilliseconds;
    Samples uploadMegabytes;
    Samples uploadedMeshes;
    Samples drawMilliseconds;
    meter.drawer = [&] {
        window.Poll();
        const glm::ivec2 size = window.Size();
        const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
        const Stopwatch drawing;
        renderer.Draw(std::array{EyeTarget{Eye::Centered(view, 90, aspect), {0, size.x, size.y}}}, {});
        window.Present();
        glFinish();
        drawMilliseconds.Add(drawing.Milliseconds());
        const GpuUploads& uploads = renderer.LastUploads();
        uploadMilliseconds.Add(uploads.milliseconds);
        uploadMegabytes.Add(static_cast<double>(uploads.bytes) / OneMegabyte);
        uploadedMeshes.Add(uploads.meshes);
    };
    meter.RunFor(2);
    meter.Restart();
    for (Samples* samples : {&uploadMilliseconds, &uploadMegabytes, &uploadedMeshes, &drawMilliseconds}) {
        *samples = {};
    }
    // Each stage's scenes are seen from its platform as soon as they are there, as by a player who has just arrived.
    CycleStages(meter, Cycles, [&](int stage) { view = OnPlatformOf(stage); });
    game.Step(0);
    const FrameMeter::Readings& frames = meter.readings;
    return {{"mean_ms", frames.milliseconds.Mean()},          {"p99_ms", frames.milliseconds.Quantile(0.99)},
            {"longest_ms", frames.milliseconds.Greatest()},   {"draw_median_ms", drawMilliseconds.Quantile(0.5)},
            {"draw_longest_ms", drawMilliseconds.Greatest()}, {"upload_longest_ms", uploadMilliseconds.Greatest()},
            {"upload_most_mb", uploadMegabytes.Greatest()},   {"upload_most_meshes", uploadedMeshes.Greatest()}};
}

} // namespace Halvesk
