/*
 * Turns a joined room into a loaded level. The scene's name comes from SingleplayerSceneName when
 * offline and from the room's properties otherwise; it is checked, announced through OnJoinedGame
 * and then loaded. A failed join leads back to the main menu and marks the disconnect.
 */
#include "foundation/scenes/SceneLoader.h"

#include "foundation/maps/MapNames.h"
#include "foundation/rooms/DisconnectMarker.h"
#include "foundation/rooms/PasswordedRoomAuthenticator.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/scenes/LoadingScreenController.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"

namespace Halvesk {

void SceneLoader::LoadLevel(std::string_view sceneName) {
    Log::Info("Load: {}", sceneName);
    if (Network::IsOffline()) {
        Scenes::Load(sceneName);
    } else {
        Network::LoadLevel(sceneName);
    }
}

std::string SceneLoader::GetSceneToLoadName() const {
    return Network::IsOffline() ? SingleplayerSceneName : RoomPropertiesController::GetGameMapString();
}

void SceneLoader::ShowWaitingForMaster() {
    LoadingScreenController::Instance()->ShowWaitingForMaster();
}

void SceneLoader::ShowLoadingScreen(std::string_view loadingScene) {
    LoadingScreenController::Instance()->ShowLoadingScreenOverlay(loadingScene);
}

void SceneLoader::Awake() {
    // A later copy is switched off here, before Enabled could subscribe it and have every join
    // handled twice.
    StayForTheProcess();
}

void SceneLoader::Enabled() {
    WhileEnabled(Network::OnJoinedRoom, &SceneLoader::OnJoinedRoom);
    // Other errors, and a wrong password outside an attempt of that window, lead to the menu.
    WhileEnabled(Network::OnJoinRoomFailed, [this](RoomError error, const std::string& message) {
        // The password window answers a wrong password of its own.
        if (error != RoomError::WrongPassword || !PasswordedRoomAuthenticator::IsJoining()) {
            OnJoinRoomFailed(message);
        }
    });
}

void SceneLoader::OnJoinedRoom() {
    Log::Info("Join room success");
    // With the flag off, a join neither loads a scene nor raises OnJoinedGame.
    if (!shouldLoadNewSceneOnJoinRoom) {
        return;
    }
    const std::string scene = GetSceneToLoadName();
    // Checked before the announcement, so that OnJoinedGame doesn't name a scene that the game
    // lacks. The room is left, and the rest goes the way of a failed join.
    if (!Scenes::Exists(scene)) {
        Network::Disconnect();
        OnJoinRoomFailed("the room plays a map that this game does not have");
        return;
    }
    OnJoinedGame(scene);
    LoadLevel(scene);
}

void SceneLoader::OnJoinRoomFailed(std::string_view message) {
    Log::Info("Join room failed, cause {}", message);
    LoadLevel(EnumName(MapNames::MainMenu));
    DisconnectMarker::MarkDisconnected();
}

} // namespace Halvesk
