#pragma once

#include "ui/scoreboards/Scoreboard.h"

#include <string>

namespace Halvesk {

/// A row of the co-op scoreboard. After the match its name can take turns with the player's feat.
class ScoreboardEntryWave : public CoopScoreboardEntry {
public:
    /// Seconds between turns.
    float frequency = 2;

    void UpdateEntry(PlayerControllerCore& player) override;
    void AddGameOverFeats(const std::string& newTitle, const std::string& newFeat);
    void StartSwapping() { shouldSwap = true; }

private:
    void Update() override;

    std::string feat;
    std::string displayedPlayerName;
    std::string title;
    /// The feat is shown next.
    bool switcher = true;
    bool shouldSwap = false;
    float timePassed = 0;
};

} // namespace Halvesk
