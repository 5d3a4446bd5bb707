/*
 * Writes the local player's tournament result to the store and refreshes the board on show. Update
 * waits until the board is found and the tournament is over, OwnScore looks the player up in the
 * registry and packs his line with ScoreOf, and a successful write triggers another read of the
 * board. hasWritten limits this to one attempt per component.
 */
#include "pvp/tournament/TournamentStoreResults.h"

#include "foundation/game/GameInfoCore.h"
#include "platform/network/Network.h"
#include "platform/store/Store.h"
#include "platform/system/Log.h"
#include "progression/leaderboards/LeaderboardViewController.h"
#include "progression/leaderboards/OculusLeaderboardsController.h"
#include "pvp/tournament/TournamentGameStateController.h"
#include "pvp/tournament/TournamentLeaderboardController.h"

namespace Halvesk {

std::int64_t TournamentStoreResults::ScoreOf(const TournamentPlayer& player) {
    return EncodeTournamentScore(player.stageThatGetTo, player.TotalHits(), player.TotalDeaths(), player.isFinal);
}

void TournamentStoreResults::Enabled() {
    if (board) {
        StartRoutine(board->UpdateLeaderboard());
    }
}

std::optional<std::int64_t> TournamentStoreResults::OwnScore() const {
    const std::string& id = TournamentLeaderboardController::Id();
    if (!registry || id.empty()) {
        return std::nullopt;
    }
    // A player who is no longer qualified is in the second list, so both are searched.
    for (const auto* list : {&registry->qualifiedPlayers, &registry->unqualifiedPlayers}) {
        for (const TournamentPlayerRef& player : *list) {
            if (player && player->PersistentPlayerID() == id) {
                return ScoreOf(*player);
            }
        }
    }
    return std::nullopt;
}

void TournamentStoreResults::Update() {
    // The host keeps the registry and plays no match; a practice bot's results are no player's.
    if (hasWritten || !board || !calls || !board->IsLeaderboardFound || Network::IsMaster() || GameInfoCore::IsBot ||
        !TournamentGameStateController::IsTournamentOver()) {
        return;
    }
    const std::optional<std::int64_t> score = OwnScore();
    if (!score) {
        // hasWritten stays false here, so the next frame looks again until his line has come.
        return;
    }
    // Set before the outcome is known: a score of zero or less, or a failed write, is not tried
    // again.
    hasWritten = true;
    if (*score <= 0) {
        return;
    }
    const Ref<TournamentStoreResults> self(this);
    const std::string name = calls->leaderboardAPIName;
    Store::Current().WriteScore(name, *score, [self, name, score = *score](const StoreAnswer<>& answer) {
        if (answer.IsError()) {
            Log::Warning("Cannot write the tournament's result {} to the leaderboard {}: {}", score, name,
                         answer.error);
            return;
        }
        Log::Info("Wrote the tournament's result {} to the leaderboard {}", score, name);
        // The answer comes later, when the component or its board may be gone.
        if (self && self->board) {
            self->StartRoutine(self->board->UpdateLeaderboard());
        }
    });
}

} // namespace Halvesk
