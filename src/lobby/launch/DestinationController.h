#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

struct Maps;

/// Turns a launch with a destination into a networked game. If that cannot be done, the main menu is loaded.
class DestinationController : public Component {
public:
    const Maps* maps = nullptr;

private:
    void Enabled() override;

    void ConnectToRegion(const std::string& region, const std::string& roomName);
    void CreateCustomNameRoom(const std::string& mapName, const std::string& roomName);
    void ConnectUsingMap(const std::string& mapName);
    void Connect(const std::string& region);
    static std::string GetRegionBasedOnLocalTimeZone();

    void OnConnectedToMaster();
    void OnJoinedLobby();
    void TakeMapOfRoom(const std::string& sceneName);
    static void ErrorMessage();
    void GiveUp();

    /// The room to join, and a group's room.
    std::string serverName;
    std::string customServerName;
    bool isCreatingRoom = false;
    bool isJoiningRoom = false;
    bool isGroupLaunch = false;
};

} // namespace Halvesk
