#pragma once

#include "ui/scoreboards/Scoreboard.h"

namespace Halvesk {

/// The scoreboard of a running co-op match. It hides when the match is over.
class WaveScoreboard : public Scoreboard {
public:
    std::vector<Ref<ScoreboardEntry>> scoreboardEntries;

    void RefreshScoreboard() override { FillRowsByScore(scoreboardEntries); }

private:
    void Awake() override;
    void Start() override { RefreshScoreboard(); }

    void HideScoreBoard() { Object().SetActive(false); }
};

} // namespace Halvesk
