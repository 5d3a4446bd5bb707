#pragma once

namespace Halvesk {

class MapVotingController;
class Scene;
class SceneObject;
class VotedPauseController;
struct MatchMenu;

/// The vote for a break, with its strip of the pause window.
void AddPauseVote(Scene& scene, const MatchMenu& menu, VotedPauseController& votedPause);
/// The vote for the next map, with its window.
MapVotingController& AddMapVote(Scene& scene, const MatchMenu& menu);
/// The same, with the window below a menu that follows the player.
MapVotingController& AddMapVote(Scene& scene, SceneObject& menu);

} // namespace Halvesk
