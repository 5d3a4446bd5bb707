/*
 * Makes the tournament's room and moves the host's windows along with the outcome. A request sets
 * isCreatingRoom, and the network's later answer, success or failure, clears it. Success switches
 * on the tournament's controllers; failure shows the reason and is passed on through
 * OnCreatingRoomFailed.
 */
#include "pvp/tournament/TournamentHostingController.h"

#include "foundation/rooms/TournamentRoomPropertiesController.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "pvp/tournament/host/TournamentMasterWindows.h"

namespace Halvesk {

void TournamentHostingController::Enabled() {
    WhileEnabled(Network::OnCreatedRoom, &TournamentHostingController::RoomCreated);
    WhileEnabled(Network::OnCreateRoomFailed, &TournamentHostingController::RoomCreationFailed);
}

void TournamentHostingController::CreatePhotonTournamentRoom() {
    Log::Info("Creating room for tournament...");
    if (windowsSwitcher) {
        windowsSwitcher->OpenWindow(TournamentMasterWindow::Type::CreatingRoom);
    }
    // The host is in its hall already: the room's own scene is this one.
    if (const Ref<SceneLoader> loader = SceneLoader::Instance()) {
        // Must come before CreateRoom, because the creator of a room also joins it.
        loader->shouldLoadNewSceneOnJoinRoom = false;
    }
    isCreatingRoom = Network::CreateRoom(
        tournamentRoomName, TournamentRoomPropertiesController::GetDefaultTournamentRoomOptions(), tournamentLobby);
    // A refused request brings no later answer to wait for, so the error is shown right here.
    if (!isCreatingRoom) {
        ShowCreatingRoomError("CreateRoom failed. Client is not on Master Server or not yet ready to call operations");
    }
}

void TournamentHostingController::ShowCreatingRoomError(const std::string& message) {
    if (windowsSwitcher) {
        windowsSwitcher->OpenWindow(TournamentMasterWindow::Type::CreatingRoomError);
    }
    if (creatingRoomErrorWindow) {
        creatingRoomErrorWindow->SetErrorText(message);
    }
}

void TournamentHostingController::RoomCreated() {
    // The network's events are shared, so an answer that arrives with no request of this
    // controller pending is ignored.
    if (!isCreatingRoom) {
        return;
    }
    isCreatingRoom = false;
    if (controllersContainer) {
        controllersContainer->SetActive(true);
    }
    if (windowsSwitcher) {
        windowsSwitcher->OpenWindow(TournamentMasterWindow::Type::AfterHosting);
    }
}

void TournamentHostingController::RoomCreationFailed(RoomError /*error*/, const std::string& message) {
    if (!isCreatingRoom) {
        return;
    }
    isCreatingRoom = false;
    // Once the connection is lost, the disconnection window has its own message to show, so this
    // one stays back. Listeners are told either way.
    if (Network::IsConnected()) {
        ShowCreatingRoomError(message);
    }
    OnCreatingRoomFailed(message);
}

} // namespace Halvesk
