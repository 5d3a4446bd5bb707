#pragma once

#include "content/windows/Area.h"

namespace Halvesk {

class PlayerTitlesBoardController;
class VotedPauseController;
class VotedPauseVisualsController;
class WaveScoreboard;

/// Column headings and a row for each of four players, on a group of its own. About 760 by 330.
WaveScoreboard& AddScoreboard(const Area& area);
/// The same with each player's titles, on a group that starts hidden. About 760 by 480.
PlayerTitlesBoardController& AddTitlesBoard(const Area& area);
/// "Game paused" and the time left, shown while a voted pause runs. The controller goes on `host`, which stays active.
VotedPauseVisualsController& AddVotedPauseDisplay(const Area& area, SceneObject& host, VotedPauseController& pause);

} // namespace Halvesk
