/*
 * Turns a request for a match into one room creation call and reports how it went through static
 * events. Both public entry points meet in TryToConnect, which prepares the game state, picks the
 * name and sends the request. A refusal at once is reported directly, while a later one arrives
 * through network handlers that stay subscribed for that single request.
 */
#include "foundation/rooms/MultiplayerRoomCreator.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/rooms/RoomNames.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "ui/localization/LocalizedStringsCore.h"
#include "ui/menu/JoinToGameEventHandler.h"
#include "ui/pointers/UILasersController.h"

#include <stdexcept>

namespace Halvesk {
namespace {

void ReportRefusedRoom();

// Whichever comes first, a refusal, a join or a disconnect, removes all three handlers together,
// so none is left over for a later request.
void StopAwaitingRoom() {
    Network::OnCreateRoomFailed.Remove(ReportRefusedRoom);
    Network::OnJoinedRoom.Remove(StopAwaitingRoom);
    Network::OnDisconnected.Remove(StopAwaitingRoom);
}

/// Listens for the server's answer to one request, so that the refusals of other rooms are not reported.
void AwaitRoom() {
    Network::OnCreateRoomFailed.Add(ReportRefusedRoom);
    Network::OnJoinedRoom.Add(StopAwaitingRoom);
    Network::OnDisconnected.Add(StopAwaitingRoom);
}

void ReportRefusedRoom() {
    // Unsubscribing comes first, so that a listener which asks for another room from within the
    // error event keeps its new handlers.
    StopAwaitingRoom();
    MultiplayerRoomCreator::OnErrorDuringRoomCreation();
}

} // namespace

void MultiplayerRoomCreator::CreateMatch() {
    TryToConnect(LocalizedStringsCore::lbServer + " ", false);
}

void MultiplayerRoomCreator::CreateMatchWithCustomName(std::string_view customName) {
    TryToConnect(customName, true);
}

void MultiplayerRoomCreator::TryToConnect(std::string_view serverNamePrefix, bool isCustomName) {
    UILasersController::OnDisableLasers();
    GameInfoCore::SetGameMode(GameInfoCore::GameModeType::Multiplayer);
    JoinToGameEventHandler::IsJoining = false;
    if (!Network::IsConnected() || !Network::InLobby()) {
        return;
    }

    std::string prefix(serverNamePrefix);
    if (!GameInfoCore::WasClientSdkWorking()) {
        OnCouldntGetPlayerName();
    } else if (!isCustomName) {
        // Without a working SDK the passed prefix stays, so CreateMatch falls back to the
        // localized server label before the random number.
        prefix = GameInfoCore::PlayerName();
    }

    try {
        if (!CreateRoomBasedOnPrefix(prefix, isCustomName)) {
            OnErrorDuringRoomCreation();
        } else if (!isCustomName) {
            // Reached only for an accepted request, so a refusal at once is not reported a second
            // time.
            AwaitRoom();
        }
    } catch (const std::logic_error& invalidOperation) {
        Log::Error("Create match error: {}", invalidOperation.what());
        OnCreateMatchError(invalidOperation.what());
    }
}

bool MultiplayerRoomCreator::CreateRoomBasedOnPrefix(std::string_view serverNamePrefix, bool isCustomName) {
    const std::string name = isCustomName ? std::string(serverNamePrefix) : NumberedRoomName(serverNamePrefix);
    return Network::CreateRoom(name, RoomPropertiesController::Options);
}

} // namespace Halvesk
