#pragma once

#include "platform/system/GameState.h"
#include "pvp/tournament/TournamentPlayer.h"

#include <vector>

namespace Halvesk {

/// The results of one tournament match, one for each player of its group, in the group's order.
struct TournamentMatchClassification {
    static constexpr int playersQualifingCount = 2;

    std::vector<TournamentPlayerResult> playersResults;

    /// A place from 1 goes on: the first two of a room for three or more, the first of a smaller one.
    static bool isQualified(int playerRank, int playersCount) {
        return playerRank <= (playersCount >= 3 ? playersQualifingCount : 1);
    }
    bool Contains(const std::string& persistentId) const;
    std::vector<std::string> Ids() const;
};

/// What a stage of the tournament has brought in.
struct TournamentStageResults {
    std::vector<TournamentMatchClassification> matchesResults;
};

/// The local player's record of his current tournament match, which he carries into the match room and back.
struct TournamentLocalMatchResult {
    static inline int stage = 0;
    static inline bool isItFinalMatch = false;
    /// Absent until a tournament match has been arranged since the main menu.
    static inline std::optional<TournamentMatchClassification> matchClassification;
    static inline const auto kept = GameState::Initial(stage, isItFinalMatch, matchClassification);

    static void ResetResult() {
        matchClassification.reset();
        isItFinalMatch = false;
    }
    /// The local player's entry, with every entry in the log.
    static std::optional<TournamentPlayerResult> LocalPlayerResult();
};

} // namespace Halvesk
