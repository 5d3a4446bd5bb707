#pragma once

#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/MapNames.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Halvesk {

struct LeaderboardNameData {
    MapNames mapName{};
    GameInfoCore::SingleplayerGameType gameType{};
    /// The board's name where the results are kept.
    std::string leaderboardName;
};

/// Which board a single-player result of this map and mode goes to.
class LeaderboardNameGetter : public Component {
public:
    /// Set by the scene.
    std::vector<LeaderboardNameData> leaderboardNameDatas;

    /// Of the room's map and the single-player mode; nothing when no row names them.
    std::optional<std::string> GetLeaderboardName() const;
};

} // namespace Halvesk
