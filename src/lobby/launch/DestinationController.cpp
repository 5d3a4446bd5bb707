/*
 * Carries out a launch in steps that network events set off. A request stores its names and flags,
 * then connects. Once the master server answers, OnConnectedToMaster joins a given room at once,
 * or enters the lobby if a room is to be created, which OnJoinedLobby then does. Each flag is
 * cleared when its request is carried out, so a later event of the same kind does not repeat it. A
 * missing map, a refused connection or join, and a disconnect end in GiveUp.
 */
#include "lobby/launch/DestinationController.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Maps.h"
#include "foundation/rooms/CloudRegionByLocalTimeZoneDetector.h"
#include "foundation/rooms/MultiplayerRoomCreator.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/scenes/SceneLoader.h"
#include "lobby/launch/RichPresenceAndDestination.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "platform/system/TimeZone.h"
#include "ui/menu/JoinToGameEventHandler.h"

#include <utility>

namespace Halvesk {

void DestinationController::Enabled() {
    WhileEnabled(RichPresenceAndDestination::OnJoinGame, &DestinationController::ConnectToRegion);
    WhileEnabled(RichPresenceAndDestination::OnCreateGame, &DestinationController::ConnectUsingMap);
    WhileEnabled(RichPresenceAndDestination::OnCreateCustomGame, &DestinationController::CreateCustomNameRoom);
    WhileEnabled(MultiplayerRoomCreator::OnCouldntGetPlayerName, ErrorMessage);
    WhileEnabled(Network::OnConnectedToMaster, &DestinationController::OnConnectedToMaster);
    WhileEnabled(Network::OnJoinedLobby, &DestinationController::OnJoinedLobby);
    WhileEnabled(Network::OnDisconnected, &DestinationController::GiveUp);
    WhileEnabled(SceneLoader::OnJoinedGame, &DestinationController::TakeMapOfRoom);
}

void DestinationController::ConnectToRegion(const std::string& region, const std::string& roomName) {
    serverName = roomName;
    isJoiningRoom = true;
    Connect(region);
}

void DestinationController::CreateCustomNameRoom(const std::string& mapName, const std::string& roomName) {
    customServerName = roomName;
    // Set before the map is looked up: if there is no such map, GiveUp clears it again.
    isGroupLaunch = true;
    ConnectUsingMap(mapName);
}

void DestinationController::ConnectUsingMap(const std::string& mapName) {
    const Map* map = maps->GetMapObjectBasedOnGivenMapName(mapName);
    // A build that is not a release build also goes to the maps that players are not offered.
    if (!map || (!map->IsMapAvailable && GameInfoCore::isReleaseBuild)) {
        Log::Info("There is no map to play named {}", mapName);
        GiveUp();
        return;
    }
    // Set before connecting, as the network events read it.
    isCreatingRoom = true;
    GameInfoCore::MapInfo = map;
    RoomPropertiesController::SetRoomProperties(false, "", map->MapName, map->GameType, false, false, false, true,
                                                map->MaximumNumberOfPlayersAllowed);
    // No region comes with this launch, so the time zone picks one; a join has to use the region
    // where its room is.
    Connect(GetRegionBasedOnLocalTimeZone());
}

void DestinationController::Connect(const std::string& region) {
    // Has to precede Connect. RichPresence later puts the same setting into its deep link.
    Network::Settings().fixedRegion = region;
    if (!Network::Connect()) {
        GiveUp();
    }
}

std::string DestinationController::GetRegionBasedOnLocalTimeZone() {
    const TimeZone zone = TimeZone::Local();
    std::string region = ToText(CloudRegionByLocalTimeZoneDetector::GetCloudRegionByLocalTimeZone());
    Log::Banner("Local time zone {}; utc offset {}; cloud region {}", zone.name, zone.wholeHours, region);
    return region;
}

void DestinationController::OnConnectedToMaster() {
    // If the join is refused, GiveUp also clears isCreatingRoom, so the lobby below is not
    // entered.
    if (std::exchange(isJoiningRoom, false)) {
        JoinToGameEventHandler::IsJoining = true;
        GameInfoCore::SetGameMode(GameInfoCore::GameModeType::Multiplayer);
        if (!Network::JoinRoom(serverName)) {
            GiveUp();
        }
    }
    if (isCreatingRoom) {
        Network::JoinLobby();
    }
}

void DestinationController::OnJoinedLobby() {
    // The lobby can also be joined without a room being asked for; then nothing is created.
    if (!std::exchange(isCreatingRoom, false)) {
        return;
    }
    if (std::exchange(isGroupLaunch, false)) {
        MultiplayerRoomCreator::CreateMatchWithCustomName(customServerName);
    } else {
        MultiplayerRoomCreator::CreateMatch();
    }
}

void DestinationController::TakeMapOfRoom(const std::string& sceneName) {
    // A launch that joins a room brings no map, so it is taken from the name of the scene.
    GameInfoCore::MapInfo = maps->GetMapObjectBasedOnGivenMapName(sceneName);
}

void DestinationController::ErrorMessage() {
    Log::Info("Couldn't set player name");
}

void DestinationController::GiveUp() {
    // Cleared before OnLoadMenu, so a late event cannot resume the launch.
    isCreatingRoom = isJoiningRoom = isGroupLaunch = false;
    RichPresenceAndDestination::OnLoadMenu();
}

} // namespace Halvesk
