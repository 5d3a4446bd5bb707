/*
 * Checks the map, hands its scene name to SceneLoader and starts a routine that waits for the
 * disconnect and the dark view before it creates the offline room. The scene itself is loaded by
 * SceneLoader, once that room has been joined.
 */
#include "foundation/rooms/SingleplayerRoomCreator.h"

#include "foundation/maps/Maps.h"
#include "foundation/rooms/RoomNames.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/scenes/FadeCameraController.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "ui/menu/JoinToGameEventHandler.h"

namespace Halvesk {
namespace {

constexpr std::string_view ROOM_TYPE = "Single";

} // namespace

void SingleplayerRoomCreator::CreateSingleplayerMatch(MapNames mapName) {
    if (!maps->GetMapObjectBasedOnGivenMapName(mapName)) {
        Log::Error("The catalogue of maps lacks {}", ToText(mapName));
        return;
    }
    // Set before the room exists, because SceneLoader reads this name when the room is joined.
    SceneLoader::Instance()->SingleplayerSceneName = EnumName(mapName);
    FadeCameraController::Instance()->FadeOutSmooth();
    StartRoutine(CreateOfflineRoom(mapName));
}

Routine SingleplayerRoomCreator::CreateOfflineRoom(MapNames mapName) {
    JoinToGameEventHandler::IsJoining = false;
    if (Network::IsConnected()) {
        Network::Disconnect();
    }
    // Both conditions must hold in the same check: the two run side by side, and either may finish
    // first.
    co_await Until([] { return !Network::IsConnected() && FadeCameraController::Instance()->IsFadedOut; });

    Network::SetOffline(true);
    // The result needs no check here, as the caller has already found this map.
    const GameType gameType = maps->GetMapObjectBasedOnGivenMapName(mapName)->GameType;
    Network::CreateRoom(NumberedRoomName(ROOM_TYPE),
                        RoomPropertiesController::SetOfflineRoomProperties(mapName, gameType, false));
}

} // namespace Halvesk
