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
    /// The header and then the rows hang from it, and it is scaled so that they fill the room.
    Ref<SceneObject> rowsParent;
    float headerHeight = 0;
    Vector2 room{};

    void RefreshScoreboard() override;
    /// Replaces the feats shown. Those of a player without a row are dropped.
    void AddGameOverFeats(const std::vector<GameOverStatsPlayerFeat>& feats);

private:
    void ShowFeats();
    void StackRows();

    std::vector<GameOverStatsPlayerFeat> playerFeats;
};

} // namespace Halvesk
