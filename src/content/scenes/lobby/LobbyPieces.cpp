/*
 * Puts the multiplayer side of the main menu together on one "Lobby" object. The region connector
 * is made first, because the region windows are built around it, and then receives the room
 * browser and the menu's first screen.
 */
#include "content/scenes/lobby/LobbyPieces.h"

#include "content/Builds.h"
#include "content/scenes/menu/MainMenuPieces.h"
#include "content/templates/lobby/Voice.h"
#include "content/windows/lobby/LobbyWindows.h"
#include "lobby/arcade/AutoJoiner.h"
#include "lobby/arcade/RandomPlayerName.h"
#include "lobby/regions/DisconnectionController.h"
#include "lobby/regions/RegionWindowEnabler.h"
#include "lobby/voice/VoiceChatInitializer.h"

namespace Halvesk {
namespace {

void AddAutoJoiner(const MainMenuAnchors& menu, SceneObject& lobby) {
    // It stands for no window of its own, so it stays closed.
    SceneObject& windowless = lobby.AddChild("AutoJoinWindow");
    windowless.SetActive(false);
    auto& windows = windowless.Add<AutoJoinWindowController>();
    // Finds the window by its type in the menu's list, so the connecting window has to be listed
    // by now.
    windows.windowTypeToCloseOnAutoJoinCreate = ListedWindow(menu, WindowType::Connecting);

    auto& joiner = lobby.Add<AutoJoiner>();
    joiner.autoJoinWindowController = windows;
    joiner.randomPlayerName = lobby.Add<RandomPlayerName>();
    // Only the address is kept, so the catalogue must outlive the joiner.
    joiner.maps = &MapsCatalogue();
}

} // namespace

void AddLobbyWindows(const MainMenuAnchors& menu) {
    SceneObject& lobby = menu.scene.Add("Lobby");
    auto& connector = lobby.Add<RegionWindowEnabler>();
    AddRegionWindows(menu, connector);
    connector.lobbyWindow = AddRoomBrowser(menu).Object();
    connector.initialScreenMainMenu = ListedWindow(menu, WindowType::Menu);
    AddCreatingWindow(menu);
    AddLocalServerWindows(menu);
    AddAutoJoiner(menu, lobby);
    lobby.Add<DisconnectionController>();
    lobby.Add<VoiceChatInitializer>().voiceClientTemplate = VoiceClientTemplate();
}

} // namespace Halvesk
