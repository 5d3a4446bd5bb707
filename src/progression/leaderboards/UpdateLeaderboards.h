#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class LeaderboardViewController;
class LocalLeaderboard;

/// Sends a finished single-player match's result to the leaderboard of this build.
class UpdateLeaderboards : public Component {
public:
    // Set by the scene.
    Ref<LeaderboardViewController> leaderboardViewController;
    Ref<LocalLeaderboard> localLeaderboard;

    void SaveResult();

private:
    void Awake() override;
    void Destroyed() override;
};

} // namespace Halvesk
