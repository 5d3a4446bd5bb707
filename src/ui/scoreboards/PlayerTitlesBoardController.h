#pragma once

#include "progression/statistics/GameOverStatsPlayerFeat.h"
#include "ui/scoreboards/Scoreboard.h"

namespace Halvesk {

class PlayerScoreboardTitles;

/// The scoreboard at the end of a co-op match, with the feats that each player has earned.
class PlayerTitlesBoardController : public Scoreboard {
public:
    // Set by the scene.
    std::vector<Ref<PlayerScoreboardTitles>> playerScoreboardTitlesEntries;
    /// The rows hang from it, and it shrinks if together they are higher than `rowsHeight`.
    Ref<SceneObject> rowsParent;
    float rowsHeight = Infinity;

    void RefreshScoreboard() override;
    /// Replaces the feats shown. Those of a player without a row are dropped.
    void AddGameOverFeats(const std::vector<GameOverStatsPlayerFeat>& feats);

private:
    void ShowFeats();
    void StackRows();

    std::vector<GameOverStatsPlayerFeat> playerFeats;
};

} // namespace Halvesk
