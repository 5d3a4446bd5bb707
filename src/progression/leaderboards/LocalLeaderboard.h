#pragma once

#include "platform/scene/Component.h"
#include "progression/leaderboards/LocalLeaderboardData.h"

#include <filesystem>
#include <string>

namespace Halvesk {

/// This machine's leaderboard of the room's map: a file in the saves folder, with each player's best points.
class LocalLeaderboard : public Component {
public:
    /// Who is playing, as far as this machine's rows are concerned. All zero until the name is first changed.
    static const std::string& PlayerGUID() { return playerGUID; }
    static void GenerateNewPlayerGUID();

    /// Reads the map's file, best row first. An unreadable file is kept aside, and an empty table stands in for it.
    const LocalLeaderboardDataTable& LoadData();
    /// Keeps the points if they beat the current player's row, under this name.
    void UpdateLeaderboardData(const std::string& name, int points);

    static std::filesystem::path FileOfMap();

private:
    void Save() const;

    static inline std::string playerGUID = "00000000-0000-0000-0000-000000000000";

    LocalLeaderboardDataTable dataTable;
};

} // namespace Halvesk
