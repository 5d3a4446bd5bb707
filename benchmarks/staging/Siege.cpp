/*
 * Puts the horde and then the volley on one object of the active scene, and names the figures that
 * a frame meter has read.
 */
#include "staging/Siege.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Scenes.h"
#include "staging/EndlessHorde.h"
#include "staging/EndlessVolley.h"

namespace Halvesk {

Siege StageSiege(FrameMeter& meter, int orcs, int arrows, int flyers) {
    SceneObject& stage = Scenes::Active().Add("Stage");
    auto& horde = stage.Add<EndlessHorde>(orcs, flyers);
    // The horde must have orcs before the volley is added, because each arrow picks one of them to
    // aim at.
    meter.RunFor(EndlessHorde::GatheringSeconds);
    return {.horde = horde, .volley = stage.Add<EndlessVolley>(arrows, horde)};
}

Counters FrameCounters(const FrameMeter::Readings& frames, Counters own) {
    // The 0.99 quantile shows the rare slow frames that a mean hides: of 1000 frames, about ten
    // take longer.
    own.insert({{"mean_ms", frames.milliseconds.Mean()},
                {"p99_ms", frames.milliseconds.Quantile(0.99)},
                {"cpu_mean_ms", frames.processorMilliseconds.Mean()},
                {"cpu_p99_ms", frames.processorMilliseconds.Quantile(0.99)},
                {"allocs_per_frame", frames.allocations.Median()},
                {"allocs_mean", frames.allocations.Mean()},
                {"draw_calls", frames.drawCalls.Greatest()},
                {"triangles", frames.triangles.Greatest()}});
    return own;
}

} // namespace Halvesk
