#pragma once

#include "content/windows/Area.h"

namespace Halvesk {

class LeaderboardViewController;

/// The leaderboards of a single player's match, and what writes its result to them.
struct LeaderboardsWindow {
    Area window;
    LeaderboardViewController& store;
};

/// A closed window under `menu`; the parts that write results stand on `services`, which stays active.
LeaderboardsWindow AddLeaderboardsWindow(SceneObject& menu, SceneObject& services);

} // namespace Halvesk
