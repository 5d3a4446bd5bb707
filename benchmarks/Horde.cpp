/*
 * Times the frames of a wave map under a steady load of orcs, arrows and a few flyers. The load is
 * staged and left to settle with the player facing the horde, and then sampled after every
 * measured frame, so that a run whose load dropped is rejected.
 */
#include "Benchmarks.h"
#include "measuring/FrameMeter.h"
#include "staging/EndlessHorde.h"
#include "staging/EndlessVolley.h"
#include "staging/Siege.h"
#include "support/InProcessGame.h"

namespace Halvesk {

Counters MeasureHorde(int orcs, const std::string& build, const std::string& map) {
    constexpr int Arrows = 50;
    constexpr int Flyers = 6;
    constexpr float SettlingSeconds = 20;
    constexpr int MeasuredFrames = 30 * 90;

    InProcessGame game;
    // The build has to be chosen before the match starts; an empty name leaves out the launch
    // arguments.
    if (!build.empty()) {
        game.Launch({"--build", build});
    }
    game.StartMatch(map);
    FrameMeter meter;
    const auto [horde, volley] = StageSiege(meter, orcs, Arrows, Flyers);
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
    // Flyers are not held to a minimum; their mean is reported instead.
    if (walking.Least() < orcs || inFlight.Least() < Arrows) {
        throw std::runtime_error(fmt::format("down to {} orcs and {} arrows", walking.Least(), inFlight.Least()));
    }

    return FrameCounters(meter.readings,
                         {{"orcs", walking.Least()}, {"arrows", inFlight.Least()}, {"flyers", flying.Mean()}});
}

} // namespace Halvesk
