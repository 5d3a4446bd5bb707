/*
 * Runs a vote that the master decides and the other clients follow. Requests and votes go to the
 * master as remote calls; it changes the state and the slots, and Exchange carries both to the
 * others, where the same setters raise the change events. A round goes from Requesting to Voting
 * and back, by way of VotingSuccessfull if it passes. The voters stand in the first slots, and the
 * IVoting object supplies the result and the effect.
 */
#include "lobby/voting/VotingController.h"

#include "foundation/rooms/RoomPropertiesController.h"
#include "player/PlayerControllerCore.h"
#include "player/PlayersManager.h"

#include <algorithm>

namespace Halvesk {

void VotingController::SetVotingState(Halvesk::VotingState state) {
    if (std::exchange(votingState, state) == state) {
        return;
    }
    // Requesting leaves HasBeenVoting alone, so a listener can tell how it was reached: still true
    // after a failed vote, false after the effect of a successful one.
    if (state == VotingState::Voting || state == VotingState::VotingSuccessfull) {
        HasBeenVoting = state == VotingState::Voting;
    }
    OnStateChanged();
}

VoteType VotingController::LocalVoteType() const {
    const auto slot = std::ranges::find(votes, Network::LocalPlayer(), &Halvesk::Vote::Voter);
    return slot == votes.end() ? VoteType::NoOpinion : slot->VoteType();
}

int VotingController::GetVotesCount(VoteType type) const {
    return static_cast<int>(std::ranges::count(votes, type, &Halvesk::Vote::VoteType));
}

void VotingController::RequestVoting() {
    Call<&VotingController::RPCRequestVoting>(To::Master, Network::LocalPlayer());
}

void VotingController::Vote(VoteType voteType) {
    Call<&VotingController::RPCVote>(To::Master, Network::LocalPlayer(), voteType);
    OnVotesChange();
}

void VotingController::DeclareCalls(RemoteCalls<VotingController>& calls) {
    calls.Add<&VotingController::RPCRequestVoting>("RPCRequestVoting", From::Anyone);
    calls.Add<&VotingController::RPCVote>("RPCVote", From::Anyone);
}

void VotingController::Awake() {
    voting = votingObject.As<IVoting>();
    // Sized before the handlers are attached to the slots. Exchange sends no slot count, so the
    // clients need the same size.
    votes.resize(RoomPropertiesController::GetMaxPlayers());
    for (Halvesk::Vote& slot : votes) {
        slot.OnVoteChange.Add(this, [this] { OnVotesChange(); });
    }
}

void VotingController::Enabled() {
    WhileEnabled(PlayersManager::OnPlayerAdded, &VotingController::AddVoter);
    WhileEnabled(PlayersManager::OnPlayerRemoved, &VotingController::RemoveVoter);
    WhileEnabled(voting->OnVotingPossible, &VotingController::EnableRequesting);
    WhileEnabled(voting->OnVotingImpossible, &VotingController::DisableVoting);
    WhileEnabled(voting->OnVotingForceFinish, &VotingController::ForceFinish);
    WhileEnabled(voting->OnVotingEffectFinish, &VotingController::FinishEffect);
}

void VotingController::Exchange(Stream& stream) {
    // Goes ahead of the state, so that a listener woken by the new state already finds the
    // requester.
    stream.Value(RequestingPlayer);
    stream.Value(votingState, this, &VotingController::SetVotingState);
    for (Halvesk::Vote& slot : votes) {
        stream.Value(slot.Voter);
        stream.Value(slot.VoteType(), &slot, &Halvesk::Vote::SetVoteType);
    }
}

void VotingController::RPCRequestVoting(Sender sender, Ref<NetworkPlayer> requestingPlayer) {
    // A client can request a vote only in its own name.
    if (!requestingPlayer || requestingPlayer != sender.player || !Decides(VotingState::Requesting)) {
        return;
    }
    RequestingPlayer = requestingPlayer;
    const auto& players = PlayersManager::Instance()->players;
    for (std::size_t index = 0; index < votes.size(); ++index) {
        votes[index].Reset();
        votes[index].Voter = index < players.size() ? players[index]->Owner() : nullptr;
    }
    // Has to come before the requester's yes is counted, as that can close the vote at once: a
    // single player passes it with 1 to 0, and setting Voting afterwards would undo the result.
    SetVotingState(VotingState::Voting);
    Count(*requestingPlayer, VoteType::Yes);
}

void VotingController::RPCVote(Sender sender, Ref<NetworkPlayer> voter, VoteType voteType) {
    // The value comes over the network and may lie outside the enum. NoOpinion is accepted and
    // takes a vote back.
    const bool isKnownType = voteType >= VoteType::NoOpinion && voteType <= VoteType::No;
    if (voter && voter == sender.player && isKnownType && Decides(VotingState::Voting)) {
        Count(*voter, voteType);
    }
}

void VotingController::EnableRequesting() {
    if (Network::IsMaster()) {
        SetVotingState(VotingState::Requesting);
    }
}

void VotingController::DisableVoting() {
    SetEnabled(false);
    OnDisableVoting();
}

void VotingController::ForceFinish() {
    if (Decides(VotingState::Voting)) {
        Finish(true);
    }
}

void VotingController::FinishEffect() {
    if (Decides(VotingState::VotingSuccessfull)) {
        SetVotingState(VotingState::Requesting);
    }
}

void VotingController::AddVoter(Ref<PlayerControllerCore> player) {
    // Counts on the new player being the last in players already, so that its index there is also
    // its slot.
    const std::size_t index = PlayersManager::Instance()->players.size() - 1;
    if (Network::IsMaster() && index < votes.size()) {
        votes[index].Voter = player->Owner();
    }
}

void VotingController::RemoveVoter() {
    if (!Network::IsMaster()) {
        return;
    }
    auto slot = std::ranges::find_if(votes, [](const auto& each) { return each.Voter && each.Voter->HasLeft(); });
    if (slot != votes.end()) {
        // Closes the gap so that the voters stay in the first slots: A, B, C without B becomes A,
        // C and an empty slot. Values are copied instead of a slot being erased, which leaves the
        // handlers from Awake in place.
        for (; slot + 1 != votes.end(); ++slot) {
            slot->SetValuesFrom(*(slot + 1));
        }
        slot->Reset();
    }
    // The player who left may have been the last one without a vote.
    if (votingState == VotingState::Voting) {
        FinishIfEverybodyVoted();
    }
}

void VotingController::Count(const NetworkPlayer& voter, VoteType voteType) {
    const auto slot = std::ranges::find_if(votes, [&voter](const auto& each) { return each.Voter == &voter; });
    if (slot != votes.end()) {
        slot->SetVoteType(voteType);
        FinishIfEverybodyVoted();
    }
}

void VotingController::FinishIfEverybodyVoted() {
    // Looks at only as many slots as there are players; the empty ones behind them hold NoOpinion
    // and would keep the vote open.
    const auto present = Votes().first(std::min(votes.size(), PlayersManager::Instance()->players.size()));
    if (std::ranges::find(present, VoteType::NoOpinion, &Halvesk::Vote::VoteType) == present.end()) {
        Finish(false);
    }
}

void VotingController::Finish(bool isForced) {
    if (voting->GetVotingResult(votes)) {
        // Set before the effect is applied, because FinishEffect asks for this state when the
        // effect ends.
        SetVotingState(VotingState::VotingSuccessfull);
        voting->ApplyEffect(isForced);
    } else {
        SetVotingState(VotingState::Requesting);
    }
}

} // namespace Halvesk
