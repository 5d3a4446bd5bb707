/*
 * Gives a fixed English text for each reason why entering a room failed or a connection ended. The
 * texts are string literals, so callers may keep the pointers and must not free them.
 */
#include "platform/network/protocol/RoomInfo.h"

namespace Halvesk {

const char* Describe(RoomError error) {
    // There is no default, so compilers can warn when a new enumerator has no text. Last needs no
    // case, being equal to WrongPassword.
    switch (error) {
    case RoomError::Exists: return "A room of that name already exists";
    case RoomError::Missing: return "The room does not exist";
    case RoomError::Full: return "The room is full";
    case RoomError::Closed: return "The room is closed";
    case RoomError::WrongPassword: return "The password is wrong";
    }
    // Reached only by a value that is no enumerator.
    return "";
}

const char* Describe(DisconnectCause cause) {
    switch (cause) {
    case DisconnectCause::ByClient: return "The game closed the connection";
    case DisconnectCause::ServerUnreachable: return "The server does not answer";
    case DisconnectCause::ConnectionLost: return "The connection was lost";
    case DisconnectCause::ServerFull: return "The server is full";
    case DisconnectCause::ServerStopped: return "The server was stopped";
    case DisconnectCause::WrongProtocolVersion: return "The server speaks another protocol version";
    case DisconnectCause::Kicked: return "The master removed this player";
    case DisconnectCause::Misbehaved: return "Too many messages, or too many bad ones";
    case DisconnectCause::TooLarge: return "The game sent more at once than the server accepts";
    }
    return "";
}

} // namespace Halvesk
