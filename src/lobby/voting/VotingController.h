#pragma once

#include "lobby/voting/Vote.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class PlayerControllerCore;

enum class VotingState { NotAvailable, Requesting, Voting, VotingSuccessfull };

/// Runs a yes/no vote among the players of a room. Anybody may ask for one; the master opens it, counts and closes it
/// by its rule, and streams the state to everybody's display.
class VotingController : public NetworkedComponent {
public:
    Event<> OnStateChanged;
    Event<> OnVotesChange;
    Event<> OnDisableVoting;

    /// Set by the scene: the component that implements IVoting.
    Ref<Component> votingObject;

    /// A vote has been opened, and has not succeeded.
    bool HasBeenVoting = false;
    /// Who asked for the current or the last vote.
    Ref<NetworkPlayer> RequestingPlayer;

    Ref<IVoting> Voting() const { return voting; }
    /// One slot for each place in the room; the present players hold the first ones.
    std::span<const Halvesk::Vote> Votes() const { return votes; }
    Halvesk::VotingState VotingState() const { return votingState; }
    void SetVotingState(Halvesk::VotingState state);
    VoteType LocalVoteType() const;
    int GetVotesCount(VoteType type) const;

    void RequestVoting();
    void Vote(VoteType voteType);

    static void DeclareCalls(RemoteCalls<VotingController>& calls);

private:
    void Awake() override;
    void Enabled() override;
    void Disabled() override { SetVotingState(VotingState::NotAvailable); }
    void Exchange(Stream& stream) override;

    void RPCRequestVoting(Sender sender, Ref<NetworkPlayer> requestingPlayer);
    void RPCVote(Sender sender, Ref<NetworkPlayer> voter, VoteType voteType);

    /// Whether this client is the master, and the vote is in that state.
    bool Decides(Halvesk::VotingState state) const { return Network::IsMaster() && votingState == state; }
    void EnableRequesting();
    void DisableVoting();
    void ForceFinish();
    void FinishEffect();
    void AddVoter(Ref<PlayerControllerCore> player);
    void RemoveVoter();
    void Count(const NetworkPlayer& voter, VoteType voteType);
    void FinishIfEverybodyVoted();
    void Finish(bool isForced);

    Ref<IVoting> voting;
    std::vector<Halvesk::Vote> votes;
    Halvesk::VotingState votingState = VotingState::NotAvailable;
};

/// The yes and no buttons.
class VoteController : public Component {
public:
    Ref<VotingController> votingController;

    void VoteYes() { Vote(VoteType::Yes); }
    void VoteNo() { Vote(VoteType::No); }
    void Vote(VoteType voteType) { votingController->Vote(voteType); }
};

/// The button that asks for a vote.
class VotingRequestController : public Component {
public:
    Ref<VotingController> votingController;

    void RequestVoting() { votingController->RequestVoting(); }
};

} // namespace Halvesk
