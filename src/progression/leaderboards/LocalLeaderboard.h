#pragma once

#include "platform/system/Log.h"
#include "progression/leaderboards/Guid.h"

namespace Halvesk {

/// Who is playing, as far as this machine's leaderboard rows are concerned.
class LocalLeaderboard {
public:
    static const std::string& PlayerGUID() { return playerGUID; }

    static void GenerateNewPlayerGUID() {
        Log::Info("New player GUID");
        playerGUID = NewGuid();
    }

private:
    static inline std::string playerGUID = "00000000-0000-0000-0000-000000000000";
};

} // namespace Halvesk
