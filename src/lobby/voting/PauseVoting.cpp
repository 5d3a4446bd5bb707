/*
 * Supplies the messages, the majority rule and the effect of the vote, and turns match, wave and
 * pause events into the IVoting events that drive it. A vote passed during a wave asks for a pause
 * after it, while one closed by the wave's end pauses directly.
 */
#include "lobby/voting/PauseVoting.h"

#include "coop/match/WaveMatchController.h"
#include "coop/pause/VotedPauseController.h"
#include "coop/waves/WavesController.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/widgets/Markup.h"
#include "player/PlayerControllerCore.h"
#include "player/PlayersManager.h"
#include "ui/localization/LocalizedStringsCore.h"

#include <algorithm>

namespace Halvesk {

std::string PauseVoting::GetStartVotingMessage(Ref<NetworkPlayer> requestingPlayer) const {
    // A newcomer may hear of the vote before the requester's object is there.
    const auto player = PlayersManager::Instance()->GetPlayerControllerByActorNumber(requestingPlayer->ActorNumber());
    const std::string& name = player ? player->Name() : requestingPlayer->Nickname();
    // Escaped so that markup characters in a player's name appear as text.
    return EscapeMarkup(name) + ' ' + LocalizedStringsCore::lbPlayerRequestedBreak;
}

bool PauseVoting::GetVotingResult(std::span<const Vote> votes) const {
    // Slots without an opinion, empty ones included, are not voters. Both majorities are strict:
    // with 4 present, 3 votes of which 2 are yes pass (3 > 1 and 2 > 1), but 2 votes fail even if
    // both are yes, as 2 > 2 is false.
    const auto voters = std::ssize(votes) - std::ranges::count(votes, VoteType::NoOpinion, &Vote::VoteType);
    const auto yes = std::ranges::count(votes, VoteType::Yes, &Vote::VoteType);
    const auto present = std::ssize(PlayersManager::Instance()->players);
    return voters > present - voters && yes > voters - yes;
}

std::string PauseVoting::GetVotingSuccessMessage() const {
    return LocalizedStringsCore::lbBreakVotingSucced;
}

std::string PauseVoting::GetVotingFailedMessage() const {
    return LocalizedStringsCore::lbBreakVotingFailed;
}

void PauseVoting::ApplyEffect(bool isForced) {
    if (isForced) {
        votedPauseController->Pause();
    } else {
        votedPauseController->PauseAfterWave();
    }
}

void PauseVoting::Enabled() {
    if (GameInfoCore::IsPauseVotingEnabled) {
        WhileEnabled(WaveMatchController::OnGameStarted, [this] { OnVotingPossible(); });
        WhileEnabled(WaveMatchController::OnGameFinished, [this] { OnVotingImpossible(); });
        WhileEnabled(WavesController::OnWaveEnded, [this] { OnVotingForceFinish(); });
        WhileEnabled(votedPauseController->OnVotedPauseFinish, [this] { OnVotingEffectFinish(); });
    }
}

} // namespace Halvesk
