#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

class ServerListElement;
struct Map;

/// Joins the room of a lobby row behind a fade.
class MultiplayerRoomJoiner : public Component {
public:
    void JoinRoom(const ServerListElement& serverListElement);

private:
    Routine JoinWhenFadedOut(std::string roomName, const Map* map);
};

} // namespace Halvesk
