#pragma once

#include "platform/network/protocol/Properties.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace Halvesk {

/// What a room is created with.
struct RoomOptions {
    bool isVisible = true;
    bool isOpen = true;
    /// Zero means no limit.
    std::uint8_t maxPlayers = 0;
    /// Whether the objects and buffered calls of a player who leaves are removed.
    bool cleansUpAfterLeavers = true;
    Properties properties;
    /// The keys of the properties that the lobby shows.
    std::vector<std::string> listedKeys;

    auto Fields() { return std::tie(isVisible, isOpen, maxPlayers, cleansUpAfterLeavers, properties, listedKeys); }
};

/// A room as its lobby lists it.
struct RoomInfo {
    std::string name;
    int playerCount = 0;
    /// Zero means no limit.
    std::uint8_t maxPlayers = 0;
    bool isOpen = true;
    /// The room was hidden or has emptied. Only its name is set.
    bool isRemoved = false;
    /// The listed ones only.
    Properties properties;

    auto Fields() { return std::tie(name, playerCount, maxPlayers, isOpen, isRemoved, properties); }
};

/// Why a room could not be created or joined.
enum class RoomError : std::uint8_t { Exists, Missing, Full, Closed, WrongPassword, Last = WrongPassword };

/// Why a connection ended, or never began.
enum class DisconnectCause : std::uint8_t {
    ByClient,
    ServerUnreachable,
    ConnectionLost,
    ServerFull,
    ServerStopped,
    WrongProtocolVersion,
    Kicked,
    Misbehaved,
    /// Something sent was larger than the server accepts.
    TooLarge,
    Last = TooLarge
};

const char* Describe(RoomError error);
const char* Describe(DisconnectCause cause);

} // namespace Halvesk
