#pragma once

#include "content/windows/Area.h"

namespace Halvesk {

class PlayerTitlesBoardController;
class ScoreboardEntry;
class VotedPauseController;
class VoiceChatMuteButtonController;
class VotedPauseVisualsController;
class WaveScoreboard;

/// The row player's voice, heard or muted for this user alone, on a button that fills the area.
VoiceChatMuteButtonController& AddMuteButton(const Area& area);

/// Column headings and a row for each of four players. About 760 by 330.
std::vector<Ref<ScoreboardEntry>> AddScoreRows(Area area);
/// Those rows on a group of their own, which hides when the match is over.
WaveScoreboard& AddScoreboard(const Area& area);
/// The same with each player's titles, on a group that starts hidden. About 760 by 480.
PlayerTitlesBoardController& AddTitlesBoard(const Area& area);
/// "Game paused" and the time left, shown while a voted pause runs. The controller goes on `host`, which stays active.
VotedPauseVisualsController& AddVotedPauseDisplay(const Area& area, SceneObject& host, VotedPauseController& pause);

} // namespace Halvesk
