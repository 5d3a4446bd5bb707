#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

class ServerListElement;
struct Map;

/// Joins the room of a lobby row behind a fade.
class MultiplayerRoomJoiner : public Component {
public:
    /// `password` is the hash of what the player typed for the room.
    void JoinRoom(const ServerListElement& serverListElement, std::string password = {});

private:
    Routine JoinWhenFadedOut(std::string roomName, const Map* map, std::string password);
};

} // namespace Halvesk
