/*
 * Answers from the RoomInfo it is given, its player counts and properties, and keeps no state
 * between calls.
 */
#include "lobby/browser/ListedRooms.h"

#include "foundation/maps/Maps.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Strings.h"

namespace Halvesk::ListedRooms {

bool HasFreePlace(const RoomInfo& room) {
    return room.playerCount < room.maxPlayers;
}

bool IsEnding(const RoomInfo& room) {
    const GameStates state = RoomPropertiesController::GetGameState(room);
    return state == GameStates::Restarting || state == GameStates::Closing;
}

const Map* MapOf(const RoomInfo& room, const Maps& maps) {
    const Map* map = maps.GetMapObjectBasedOnGivenMapName(RoomPropertiesController::GetGameMap(room));
    // The name comes from the room, so it may be unknown here, name a menu, or name a map whose
    // scene is missing; all three give null.
    return map && map->GameType != GameType::Menu && Scenes::Exists(ToText(map->MapName)) ? map : nullptr;
}

} // namespace Halvesk::ListedRooms
