#pragma once

#include "ui/windows/WindowController.h"

namespace Halvesk {

class LeaderboardViewController;

/// The leaderboards window of a match: it shows the leaderboard of this build whenever it opens.
class LeaderboardsWindowWSController : public WindowController {
public:
    // Set by the scene.
    Ref<LeaderboardViewController> leaderboardViewController;

    void ShowLeaderboards();
    void OnBack();

private:
    void Enabled() override;
};

} // namespace Halvesk
