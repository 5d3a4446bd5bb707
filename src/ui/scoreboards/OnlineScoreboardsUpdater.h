#pragma once

#include "ui/scoreboards/Scoreboard.h"

namespace Halvesk {

/// Refreshes several boards whenever something on them may have changed.
class OnlineScoreboardsUpdater : public Scoreboard {
public:
    std::vector<Ref<Scoreboard>> scoreboardsToUpdate;

    void RefreshScoreboard() override;
    /// Does nothing offline.
    void RefreshScoreboardOnline();

private:
    void Awake() override;
};

} // namespace Halvesk
