#pragma once

#include "Benchmarks.h"
#include "measuring/FrameMeter.h"

namespace Halvesk {

class EndlessHorde;
class EndlessVolley;

/// A started match's roads under attack: a horde that never thins, and a volley that never stops.
struct Siege {
    EndlessHorde& horde;
    const EndlessVolley& volley;
};

/// Gathers the horde over its time on the meter, and then looses the volley at it.
Siege StageSiege(FrameMeter& meter, int orcs, int arrows, int flyers = 0);

/// What every measurement of a match's frames reports, and the measurement's own counters beside them.
Counters FrameCounters(const FrameMeter::Readings& frames, Counters own);

} // namespace Halvesk
