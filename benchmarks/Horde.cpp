#include "Benchmarks.h"
#include "measuring/FrameMeter.h"
#include "staging/EndlessHorde.h"
#include "staging/EndlessVolley.h"
#include "support/InProcessGame.h"

namespace Halvesk {

Counters MeasureHorde(int orcs, const std::string& build, const std::string& map) {
    constexpr int Arrows = 50;
    constexpr int Flyers = 6;
    constexpr float SettlingSeconds = 20;
    constexpr int MeasuredFrames = 30 * 90;

    InProcessGame game;
    if (!build.empty()) {
        game.Launch({"--build", build});
    }
    game.StartMatch(map);
    FrameMeter meter;
    SceneObject& stage = Scenes::Active().Add("Stage");
    auto& horde = stage.Add<EndlessHorde>(orcs, Flyers);
    meter.RunFor(EndlessHorde::GatheringSeconds);
    const auto& volley = stage.Add<EndlessVolley>(Arrows, horde);
    game.Body().PointAt(horde.Center());
    meter.RunFor(SettlingSeconds);

    meter.Restart();
    Samples walking;
    Samples inFlight;
    Samples flying;
    for (int frame = 0; frame < MeasuredFrames; ++frame) {
        meter.RunFrame();
        walking.Add(horde.Walking());
        inFlight.Add(volley.InFlight());
        flying.Add(horde.Flying());
    }
    game.Step(0); // Notices aborted callbacks.
    if (walking.Least() < orcs || inFlight.Least() < Arrows) {
        throw std::runtime_error(fmt::format("down to {} orcs and {} arrows", walking.Least(), inFlight.Least()));
    }

    const FrameMeter::Readings& frames = meter.readings;
    return {{"mean_ms", frames.milliseconds.Mean()},
            {"p99_ms", frames.milliseconds.Quantile(0.99)},
            {"cpu_mean_ms", frames.processorMilliseconds.Mean()},
            {"cpu_p99_ms", frames.processorMilliseconds.Quantile(0.99)},
            {"allocs_per_frame", frames.allocations.Median()},
            {"allocs_mean", frames.allocations.Mean()},
            {"draw_calls", frames.drawCalls.Greatest()},
            {"triangles", frames.triangles.Greatest()},
            {"orcs", walking.Least()},
            {"arrows", inFlight.Least()},
            {"flyers", flying.Mean()}};
}

} // namespace Halvesk
