#pragma once

#include "progression/statistics/GameOverStatsPlayerFeat.h"
#include "ui/scoreboards/Scoreboard.h"

namespace Halvesk {

class PlayerScoreboardTitles;

/// The scoreboard at the end of a co-op match, with the feats that each player has earned.
class PlayerTitlesBoardController : public Scoreboard {
public:
    std::vector<Ref<PlayerScoreboardTitles>> playerScoreboardTitlesEntries;

    void RefreshScoreboard() override;
    /// Replaces the feats shown. Those of a player without a row are dropped.
    void AddGameOverFeats(const std::vector<GameOverStatsPlayerFeat>& feats);

private:
    void ShowFeats();

    std::vector<GameOverStatsPlayerFeat> playerFeats;
};

} // namespace Halvesk
