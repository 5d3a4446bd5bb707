#pragma once

#include "content/windows/Area.h"
#include "platform/scene/Ref.h"

namespace Halvesk {

class LeaderboardViewController;
class MatchSceneController;
class PlayerTitlesBoardController;
class Scene;
class Text;
class VotedPauseController;
class VotedPauseVisualsController;
class WindowsTransitionController;

/// What the rest of a co-op match hooks into its multiplayer menu.
struct MatchMenu {
    /// The parent of the multiplayer windows, which follows the player from platform to platform.
    SceneObject& multiplayerMenu;
    WindowsTransitionController& multiplayerTransitions;
    /// A strip of the pause window for the vote on a break. About 1200 by 130.
    Area pauseVote;
    VotedPauseVisualsController& votedPauseDisplay;
    /// The line that counts down to the map vote.
    Text& countdown;
    PlayerTitlesBoardController& titlesBoard;
    /// An empty object that is active once the match is over, for one player too.
    SceneObject& whenOver;
    /// The single player's store leaderboards, in a wave match.
    Ref<LeaderboardViewController> leaderboards = {};
};

/// The start, pause and game-over windows of a co-op match, for one player and for several.
/// With the single player's leaderboards for a wave match.
MatchMenu AddMatchMenu(Scene& scene, MatchSceneController& match, VotedPauseController& votedPause,
                       bool hasLeaderboards);

} // namespace Halvesk
