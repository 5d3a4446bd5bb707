/*
 * Turns the state of a voting controller into active panels, tinted marks and floating messages.
 * Enabled hooks the handlers to the controller's three events: a change of state rebuilds the
 * whole display, while a change of votes refreshes just the marks and the ballot. The handlers
 * keep no state of their own and read the controller anew, so they may run repeatedly and in any
 * order.
 */
#include "lobby/voting/VotingVisualsController.h"

#include "coop/pause/PauseController.h"
#include "lobby/voting/VotingController.h"
#include "platform/widgets/Image.h"
#include "player/PlayersManager.h"
#include "ui/floating/FloatingTextController.h"

namespace Halvesk {
namespace {

/// Before the eyes, unless the pause window is open: that shows the vote and its outcome itself, and the message
/// would stand before its buttons.
void AnnounceVote(const std::string& message) {
    constexpr float MessageTime = 6;
    constexpr float MessageDistance = 2;
    const Ref<PauseController> pause = PauseController::Instance();
    // With no pause controller at all, the message is shown.
    if (!pause || !pause->IsPauseMenuOpened()) {
        FloatingTextController::Instance()->ShowMessage(message, MessageTime, MessageDistance);
    }
}

} // namespace

void VotingVisualsController::Enabled() {
    WhileEnabled(votingController->OnStateChanged, &VotingVisualsController::ShowState);
    WhileEnabled(votingController->OnVotesChange, &VotingVisualsController::ShowVotes);
    WhileEnabled(votingController->OnDisableVoting, [this] { requestVotingGUI->SetActive(false); });
}

void VotingVisualsController::ShowState() {
    const VotingState state = votingController->VotingState();
    const Ref<IVoting> rule = votingController->Voting();
    const Ref<NetworkPlayer> requester = votingController->RequestingPlayer;
    // ShowVotes returns early outside the Voting state, so without this the ballot and marks of a
    // finished vote would stay on display.
    HidePanels();
    requestVotingGUI->SetActive(state == VotingState::Requesting);
    votingSuccessGUI->SetActive(state == VotingState::VotingSuccessfull);
    ShowVotes();
    if (state == VotingState::VotingSuccessfull) {
        AnnounceVote(rule->GetVotingSuccessMessage());
    } else if (state == VotingState::Voting && requester && !requester->IsLocal()) {
        // The player who asked gets no message, and without a requester there is none to build the
        // text from.
        AnnounceVote(rule->GetStartVotingMessage(requester));
    } else if (state == VotingState::Requesting && votingController->HasBeenVoting) {
        // Back at Requesting with the flag still set means that a vote was opened and did not
        // succeed. With the flag clear, the button appears without a message.
        AnnounceVote(rule->GetVotingFailedMessage());
    }
}

void VotingVisualsController::ShowVotes() {
    if (votingController->VotingState() != VotingState::Voting) {
        return;
    }
    const std::span<const Vote> votes = votingController->Votes();
    // Present players hold the first slots, so the smaller count bounds both the marks and the
    // reads of `votes`. With 4 slots, 3 players and 5 images, images 0 to 2 are shown and 3 and 4
    // hidden.
    const std::size_t shown = std::min(votes.size(), PlayersManager::Instance()->players.size());
    for (std::size_t index = 0; index < voteIndicatorImages.size(); ++index) {
        const VoteType type = index < shown ? votes[index].VoteType() : VoteType::NoOpinion;
        // This also yields the no colour for NoOpinion, which the next line overrides with the
        // neutral one.
        const Color& votedColor = type == VoteType::Yes ? yesVoteColor : noVoteColor;
        voteIndicatorImages[index]->color = type == VoteType::NoOpinion ? neutralVoteColor : votedColor;
        voteIndicatorImages[index]->Object().SetActive(index < shown);
    }
    ShowBallotOrResult();
}

void VotingVisualsController::HidePanels() {
    for (const Ref<SceneObject>& panel : {votedYesGUI, votedNoGUI, votingGUI, votingResultGUI}) {
        panel->SetActive(false);
    }
    for (const Ref<Image>& indicator : voteIndicatorImages) {
        indicator->Object().SetActive(false);
    }
}

void VotingVisualsController::ShowBallotOrResult() {
    const VoteType localVote = votingController->LocalVoteType();
    // The ballot and the result exclude each other: one is active exactly when the other is not.
    votingGUI->SetActive(localVote == VoteType::NoOpinion);
    votingResultGUI->SetActive(localVote != VoteType::NoOpinion);
    votedYesGUI->SetActive(localVote == VoteType::Yes);
    votedNoGUI->SetActive(localVote == VoteType::No);
}

} // namespace Halvesk
