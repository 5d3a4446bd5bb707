/*
 * Finds the board's name for the room's map and the single-player mode in rows that the scene
 * fills in; the first row that matches both wins, so a later duplicate has no effect.
 */
#include "progression/leaderboards/LeaderboardNameGetter.h"

#include "foundation/rooms/RoomPropertiesController.h"

#include <algorithm>

namespace Halvesk {

std::optional<std::string> LeaderboardNameGetter::GetLeaderboardName() const {
    const MapNames map = RoomPropertiesController::GetGameMap();
    const GameInfoCore::SingleplayerGameType mode = GameInfoCore::SingleplayerGameMode();
    const auto found = std::ranges::find_if(leaderboardNameDatas, [&](const LeaderboardNameData& row) {
        return row.mapName == map && row.gameType == mode;
    });
    return found != leaderboardNameDatas.end() ? std::optional(found->leaderboardName) : std::nullopt;
}

} // namespace Halvesk
