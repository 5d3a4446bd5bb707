#pragma once

#include "platform/scene/Event.h"

#include <string>
#include <string_view>

namespace Halvesk {

/// Creates a room with RoomPropertiesController::Options in the lobby that the client is in. Outside a lobby it
/// does nothing.
class MultiplayerRoomCreator {
public:
    /// The store gave no name; the room is created all the same.
    static inline Event<> OnCouldntGetPlayerName;
    /// The room was refused, at once or by the server.
    static inline Event<> OnErrorDuringRoomCreation;
    static inline Event<const std::string&> OnCreateMatchError;

    /// Names the room after the player, with a random number.
    static void CreateMatch();
    /// The server's refusal of this one is left to the caller, which may join the room instead.
    static void CreateMatchWithCustomName(std::string_view customName);

    static void TryToConnect(std::string_view serverNamePrefix, bool isCustomName);
    /// Whether the request was accepted.
    static bool CreateRoomBasedOnPrefix(std::string_view serverNamePrefix, bool isCustomName);
};

} // namespace Halvesk
