#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <optional>

namespace Halvesk {

class LeaderboardViewController;
class OculusLeaderboardsController;
class TournamentLeaderboardController;
class TournamentPlayer;

/// The store's board of tournament results in the hall: each participant's game writes his own result there once the
/// tournament is over, packed into one score, and the board is read again when the hall opens and after that write.
class TournamentStoreResults : public Component {
public:
    // Set by the scene.
    Ref<TournamentLeaderboardController> registry;
    Ref<LeaderboardViewController> board;
    Ref<OculusLeaderboardsController> calls;

    /// The player's line of the last leaderboard as a store score: his stage, his hits and deaths over the whole
    /// tournament and whether he played the final.
    static std::int64_t ScoreOf(const TournamentPlayer& player);

private:
    void Enabled() override;
    void Update() override;

    /// The local player's line of the last leaderboard that the host sent, if it has come.
    std::optional<std::int64_t> OwnScore() const;

    bool hasWritten = false;
};

} // namespace Halvesk
