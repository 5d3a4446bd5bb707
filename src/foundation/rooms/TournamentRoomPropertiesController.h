#pragma once

#include "platform/network/protocol/RoomInfo.h"

namespace Halvesk {

/// The two kinds of room that a tournament uses.
class TournamentRoomPropertiesController {
public:
    /// In the room of one of its matches.
    static bool IsInTournamentRoom();
    static RoomOptions GetDefaultTournamentDeathMatchRoomOptions(int maxPlayersCount);
    /// The hub, where the players enrol and wait.
    static RoomOptions GetDefaultTournamentRoomOptions();
};

} // namespace Halvesk
