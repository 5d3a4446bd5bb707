#pragma once

#include "platform/system/Log.h"
#include "progression/leaderboards/Guid.h"

namespace Halvesk {

/// Who is playing, as far as an arcade venue's leaderboard rows are concerned.
class REVozaLeaderboardsController {
public:
    static const std::string& PlayerGUID() { return playerGUID; }

    static void GenerateNewPlayerGUID() {
        playerGUID = NewGuid();
        Log::Info("New player GUID: {}", playerGUID);
    }

private:
    static inline std::string playerGUID = NewGuid();
};

} // namespace Halvesk
