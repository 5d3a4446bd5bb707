#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class Image;
class VotingController;

/// Shows a vote: the request button, the panel, a mark for each player, and messages in front of the eyes. Keep it on
/// an object that stays active, since the messages come while the panel is closed.
class VotingVisualsController : public Component {
public:
    // Set by the scene.
    Ref<VotingController> votingController;
    Ref<SceneObject> requestVotingGUI;
    /// The yes and no buttons, and what takes their place once the player has voted.
    Ref<SceneObject> votingGUI;
    Ref<SceneObject> votingResultGUI;
    Ref<SceneObject> votedYesGUI;
    Ref<SceneObject> votedNoGUI;
    Ref<SceneObject> votingSuccessGUI;
    Color yesVoteColor;
    Color noVoteColor;
    Color neutralVoteColor;
    /// One for each slot of the vote.
    std::vector<Ref<Image>> voteIndicatorImages;

private:
    void Enabled() override;

    void ShowState();
    void ShowVotes();
    void HidePanels();
    void ShowBallotOrResult();
};

} // namespace Halvesk
