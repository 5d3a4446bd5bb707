#pragma once

#include "content/windows/Area.h"

namespace Halvesk {

class LeaderboardViewController;
class OculusLeaderboardsController;

/// The leaderboards of a single player's match, and what writes its result to them.
struct LeaderboardsWindow {
    Area window;
    LeaderboardViewController& store;
};

/// A closed window under `menu`; the parts that write results stand on `services`, which stays active.
LeaderboardsWindow AddLeaderboardsWindow(SceneObject& menu, SceneObject& services);

/// The store's board of tournament results, its best and the rivals around the player, in the rows of the
/// tournament's standings.
struct TournamentResultsTables {
    LeaderboardViewController& view;
    OculusLeaderboardsController& calls;
};
TournamentResultsTables AddTournamentResultsTables(const Area& board);

} // namespace Halvesk
