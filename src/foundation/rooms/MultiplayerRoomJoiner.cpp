/*
 * Fades the view out first and asks for the room only once the fade has ended. A join request that
 * fails at once is turned into the usual join failure event, so its listeners handle both cases
 * alike.
 */
#include "foundation/rooms/MultiplayerRoomJoiner.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/scenes/FadeCameraController.h"
#include "lobby/browser/ServerListElement.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"

namespace Halvesk {

void MultiplayerRoomJoiner::JoinRoom(const ServerListElement& serverListElement, std::string password) {
    Log::Info("joining game, name:{}", serverListElement.RoomName());
    FadeCameraController::Instance()->FadeOutSmooth();
    StartRoutine(JoinWhenFadedOut(serverListElement.RoomName(), serverListElement.MapInfo, std::move(password)));
}

// The strings are taken by value because the routine outlives the call that started it.
Routine MultiplayerRoomJoiner::JoinWhenFadedOut(std::string roomName, const Map* map, std::string password) {
    co_await Until([] { return FadeCameraController::Instance()->IsFadedOut; });
    GameInfoCore::MapInfo = map;
    if (!Network::JoinRoom(roomName, password)) {
        // The connection went during the fade. Without this, the view would stay black.
        Network::OnJoinRoomFailed(RoomError::Missing, "not connected");
    }
}

} // namespace Halvesk
