/*
 * Builds the options for a tournament's match rooms and for its hub, and tells a match room by a
 * single property. The match options set that key and the hub options don't, so IsInTournamentRoom
 * stays false in a hub made from them.
 */
#include "foundation/rooms/TournamentRoomPropertiesController.h"

#include "foundation/rooms/RoomPropertiesController.h"

namespace Halvesk {

bool TournamentRoomPropertiesController::IsInTournamentRoom() {
    // Looks for the key and not its value, so a stored false would count as well.
    return RoomPropertiesController::CurrentProperties().Contains(RoomKeys::tournament);
}

RoomOptions TournamentRoomPropertiesController::GetDefaultTournamentDeathMatchRoomOptions(int maxPlayersCount) {
    // The count has to fit a byte: the cast would turn 256 into 0.
    RoomOptions options{.isVisible = false,
                        .maxPlayers = static_cast<std::uint8_t>(maxPlayersCount),
                        .cleansUpAfterLeavers = false,
                        .listedKeys = {RoomKeys::tournament}};
    options.properties.Set(RoomKeys::tournament, true)
        .Set(RoomKeys::gameMap, MapNames::DeathMatchMap)
        .Set(RoomKeys::gameState, GameStates::Waiting)
        .Set(RoomKeys::gameType, GameType::Deathmatch);
    return options;
}

RoomOptions TournamentRoomPropertiesController::GetDefaultTournamentRoomOptions() {
    // The hub's state is the tournament's, not a match's.
    constexpr int enrolling = 0;
    RoomOptions options;
    options.properties.Set(RoomKeys::gameState, enrolling)
        .Set(RoomKeys::gameMap, MapNames::TournamentMenu)
        .Set(RoomKeys::gameType, GameType::Menu);
    return options;
}

} // namespace Halvesk
