#pragma once

#include "platform/network/NetworkPlayer.h"
#include "platform/scene/Event.h"

#include <span>
#include <utility>

namespace Halvesk {

enum class VoteType { NoOpinion, Yes, No };

/// One player's slot in a vote.
class Vote {
public:
    Event<> OnVoteChange;
    /// Empty for a slot that nobody holds.
    Ref<NetworkPlayer> Voter;

    Halvesk::VoteType VoteType() const { return voteType; }

    void SetVoteType(Halvesk::VoteType type) {
        if (std::exchange(voteType, type) != type) {
            OnVoteChange();
        }
    }

    void SetValuesFrom(const Vote& other) {
        Voter = other.Voter;
        SetVoteType(other.voteType);
    }

    void Reset() {
        SetVoteType(VoteType::NoOpinion);
        Voter = nullptr;
    }

private:
    Halvesk::VoteType voteType = VoteType::NoOpinion;
};

/// The rule of a yes/no vote: what it is about, when it has succeeded, and what happens then.
class IVoting {
public:
    /// A running vote is to be closed now.
    Event<> OnVotingForceFinish;
    /// The effect of a successful vote is over.
    Event<> OnVotingEffectFinish;
    Event<> OnVotingPossible;
    Event<> OnVotingImpossible;

    virtual std::string GetStartVotingMessage(Ref<NetworkPlayer> requestingPlayer) const = 0;
    virtual bool GetVotingResult(std::span<const Vote> votes) const = 0;
    virtual std::string GetVotingSuccessMessage() const = 0;
    virtual std::string GetVotingFailedMessage() const = 0;
    /// `isForced`: the vote was closed by OnVotingForceFinish.
    virtual void ApplyEffect(bool isForced) = 0;

protected:
    ~IVoting() = default;
};

} // namespace Halvesk
