/*
 * Lets the player pick a map and leads on to a single-player match or a new room. The pick is kept
 * in choice and published as GameInfoCore::MapInfo, which OnStart and OnCreate read, so ChooseMap
 * has to run before either. The setter at the end gives each of the two windows its way back.
 */
#include "ui/menu/ChooseLocationWindowController.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/rooms/SingleplayerRoomCreator.h"
#include "foundation/settings/SettingsUtility.h"
#include "lobby/mapvote/MapThumbnailController.h"
#include "ui/menu/MatchSettingsMenuController.h"
#include "ui/pointers/UILasersController.h"

namespace Halvesk {

void ChooseLocationWindowController::Enabled() {
    MainMenuWindowController::Enabled();
    // On the first opening there is no choice yet, and Start picks the default instead.
    if (choice) {
        StartRoutine(RestoreChoice());
    }
}

// Thumbnails light up whenever they are enabled, and the other map choice may have changed the current map.
Routine ChooseLocationWindowController::RestoreChoice() {
    co_await NextFrame();
    ChooseMap(choice);
}

// Unlights every thumbnail before lighting one, so that a single map appears chosen. A null
// argument falls back to the first thumbnail; with no thumbnails at all, the current map stays as
// it was.
void ChooseLocationWindowController::ChooseMap(MapThumbnailController* chosenMap) {
    for (const Ref<MapThumbnailController>& thumbnail : mapThumbnailsControllers) {
        thumbnail->InitializeChooseOption(false);
    }
    choice = chosenMap;
    if (!choice && !mapThumbnailsControllers.empty()) {
        choice = mapThumbnailsControllers.front();
    }
    if (choice) {
        choice->InitializeChooseOption(true);
        GameInfoCore::MapInfo = choice->Map();
    }
}

void ChooseLocationWindowController::OnStart() {
    UILasersController::OnDisableLasers();
    OnCloseWindowRequest(Object());
    singleplayerRoomCreator->CreateSingleplayerMatch(GameInfoCore::MapInfo->MapName);
}

void ChooseLocationWindowController::OnCreate() {
    // Only arcade mode on a map without further options skips the settings window and creates the
    // room at once.
    if (!SettingsUtility::IsArcadeModeEnabled() || MatchSettingsMenuController::HasAnySettingsToView()) {
        SwitchTo(WindowType::MatchSettings);
        return;
    }
    const Map& map = *GameInfoCore::MapInfo;
    // The four flags after the game type stand for skipped waves, the fast-shooting lock, rain and
    // Quest 1 compatibility, in the order MatchSettingsMenuController::OnCreate uses.
    RoomPropertiesController::SetRoomProperties(false, "", map.MapName, map.GameType, false, false, false, false,
                                                map.MaximumNumberOfPlayersAllowed);
    SwitchTo(WindowType::Creating);
}

void ChooseLocationWindowControllerReferenceSetter::SetReferences() {
    singleplayerChooseLocationWindowController->SetReferences(
        SettingsUtility::IsArcadeModeEnabled() ? WindowType::Menu : WindowType::Singleplayer);
    multiplayerChooseLocationWindowController->SetReferences(WindowType::Multiplayer);
}

} // namespace Halvesk
