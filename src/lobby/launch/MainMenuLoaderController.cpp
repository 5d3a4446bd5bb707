/*
 * Answers the launch's call for the menu and both room creation errors with the same load, so each
 * of them ends at one scene.
 */
#include "lobby/launch/MainMenuLoaderController.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/MapNames.h"
#include "foundation/rooms/MultiplayerRoomCreator.h"
#include "foundation/scenes/SceneLoader.h"
#include "lobby/launch/RichPresenceAndDestination.h"

namespace Halvesk {

void MainMenuLoaderController::Enabled() {
    WhileEnabled(RichPresenceAndDestination::OnLoadMenu, &MainMenuLoaderController::LoadMenu);
    WhileEnabled(MultiplayerRoomCreator::OnErrorDuringRoomCreation, &MainMenuLoaderController::LoadMenu);
    WhileEnabled(MultiplayerRoomCreator::OnCreateMatchError, &MainMenuLoaderController::LoadMenu);
}

void MainMenuLoaderController::LoadMenu() {
    // Set ahead of the load, for a scene named in sceneName too.
    GameInfoCore::MapInfo = mainMenuMap;
    SceneLoader::Instance()->LoadLevel(sceneName.empty() ? EnumName(MapNames::MainMenu) : sceneName);
}

} // namespace Halvesk
