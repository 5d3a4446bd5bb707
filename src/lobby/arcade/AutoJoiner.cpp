/*
 * Takes an arcade player into a multiplayer room without any input. Initialize checks the switches
 * and starts JoinOnceListed, which connects, waits for the lobby's room list and then joins a room
 * through JoinGame or falls back to CreateGame. The routine and the listener added in Awake share
 * roomList and its flag: the routine clears the flag, and the listener keeps the first list that
 * arrives after that.
 */
#include "lobby/arcade/AutoJoiner.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Maps.h"
#include "foundation/rooms/MultiplayerRoomCreator.h"
#include "foundation/rooms/RoomInfoExtensions.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/settings/SettingsUtility.h"
#include "foundation/text/RandomPlayerNameCore.h"
#include "lobby/browser/ListedRooms.h"
#include "lobby/regions/RegionWindowEnabler.h"
#include "platform/math/Random.h"
#include "platform/network/Network.h"
#include "player/VivePortNameSetter.h"

namespace Halvesk {

void AutoJoiner::Initialize() {
    if (SettingsUtility::IsAutoJoinEnabled() && GameInfoCore::IsEnteringGame &&
        SettingsUtility::IsArcadeModeEnabled()) {
        DisplayAutoJoinCanvas();
        JoinRandomRoom();
    }
}

void AutoJoiner::JoinRandomRoom() {
    VivePortNameSetter::SetVivePortName(randomPlayerName->GetRandomPlayerNickText());
    StartRoutine(JoinOnceListed());
}

void AutoJoiner::JoinGame(std::string_view roomName) {
    GameInfoCore::SetGameMode(GameInfoCore::GameModeType::Multiplayer);
    Network::JoinRoom(roomName);
}

void AutoJoiner::CreateGame() {
    const Map* map = maps->GetRandomWaveMap();
    GameInfoCore::MapInfo = map;
    const bool isRain = Random.Chance(0.5f);
    RoomPropertiesController::SetRoomProperties(false, "", map->MapName, map->GameType, false, false, isRain, false,
                                                map->MaximumNumberOfPlayersAllowed);
    // Takes no arguments, so the map and the room's properties have to be set by now.
    MultiplayerRoomCreator::CreateMatch();
    autoJoinWindowController->OnAutoCreate();
}

void AutoJoiner::Awake() {
    Network::OnRoomListUpdate.Add(this, [this](const std::vector<RoomInfo>& rooms) {
        // Changes may follow the whole list within one frame, and must not stand in for it.
        if (!std::exchange(hasRoomListBeenUpdated, true)) {
            roomList = rooms;
        }
    });
}

Routine AutoJoiner::JoinOnceListed() {
    // Cleared before connecting, so that a list from an earlier connection cannot end the wait
    // below.
    hasRoomListBeenUpdated = false;
    // The region has to be in the network settings before Connect is called.
    Network::Settings().fixedRegion = RegionWindowEnabler::GetNameOfRegion(SettingsUtility::DefaultCloudRegionCode());
    Network::Connect();
    // The region connector joins the lobby. If the player backs out or the server is down, that is the end of it.
    co_await Until([this] { return !Network::IsConnected() || (Network::InLobby() && hasRoomListBeenUpdated); });
    if (!Network::IsConnected()) {
        co_return;
    }
    for (const RoomInfo& room : roomList) {
        const Map* map = ListedRooms::MapOf(room, *maps);
        // The null check comes first and passes over a room whose map is not found. The first room
        // to pass all the tests wins, in the order of the list.
        if (map && ListedRooms::HasFreePlace(room) && !ListedRooms::IsEnding(room) &&
            !RoomInfoExtensions::IsPasswordProtected(room)) {
            GameInfoCore::MapInfo = map;
            JoinGame(room.name);
            co_return;
        }
    }
    // Reached only when no room passed, which includes an empty list.
    CreateGame();
}

} // namespace Halvesk
