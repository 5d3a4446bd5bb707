#pragma once

#include <map>
#include <string>

namespace Halvesk {

using Counters = std::map<std::string, double>;

// Each of these needs a process of its own, and throws if it could not do the work that it is meant to measure.
// docs/performance.md explains them and their counters.

/// In the build of that name, or the default one, on that wave map.
Counters MeasureHorde(int orcs, const std::string& build = {}, const std::string& map = "ElvenTown");
/// The castle's horde while a dragon breathes fire in sight.
Counters MeasureDragonFire();
/// The castle's horde under its catapults' volleys, the ballista's bolts and the cannon's blasts.
Counters MeasureSiegeEngines();
/// Bay's horde while a boat of every kind sails in and docks.
Counters MeasureBayBoats();
Counters MeasureTraffic(int players);
/// Archers on autoplay in a deathmatch: the master's frames, and what a client is sent.
Counters MeasureDeathMatch(int players);
Counters MeasureRelay(int clients);
/// The same through the least that a relay does, for comparison.
Counters MeasureBareRelay(int clients);
Counters MeasureServerMemory();
Counters MeasureLaunch();
Counters MeasureLoadMap();
Counters MeasureFirstUse();
Counters MeasureMemory();
/// An hour of Bay on autoplay, with its boats, in matches of ten minutes: memory, and the frames of the first and last.
Counters MeasureBayMemory();
/// A stage's scenes loaded and let go of during an escort, as its stage changes do.
Counters MeasureEscortStage();
/// The same with every frame drawn into a window, from the platform of the stage whose scenes are loading.
Counters MeasureEscortStageDrawn();

} // namespace Halvesk
