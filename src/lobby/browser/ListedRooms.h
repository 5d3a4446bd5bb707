#pragma once

#include "platform/network/protocol/RoomInfo.h"

namespace Halvesk {

struct Map;
struct Maps;

/// What the browser and the auto-joiner ask about a room of the lobby's list.
namespace ListedRooms {

bool HasFreePlace(const RoomInfo& room);
/// Its match is over, or its master is leaving.
bool IsEnding(const RoomInfo& room);
/// None if it names no map that this game can load.
const Map* MapOf(const RoomInfo& room, const Maps& maps);

} // namespace ListedRooms
} // namespace Halvesk
