#pragma once

#include "lobby/voting/Vote.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class VotedPauseController;

/// The rule of the vote for a break between two waves.
class PauseVoting : public Component, public IVoting {
public:
    Ref<VotedPauseController> votedPauseController;

    std::string GetStartVotingMessage(Ref<NetworkPlayer> requestingPlayer) const override;
    /// More than half of the players must have voted, and more than half of those for the break.
    bool GetVotingResult(std::span<const Vote> votes) const override;
    std::string GetVotingSuccessMessage() const override;
    std::string GetVotingFailedMessage() const override;
    /// A vote is forced by the end of a wave, and then the break begins at once.
    void ApplyEffect(bool isForced) override;

private:
    void Enabled() override;
};

} // namespace Halvesk
