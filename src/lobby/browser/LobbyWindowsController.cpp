/*
 * Passes the window's buttons on to the room list and picks the next window from the answer.
 * Enabling the window refreshes the list and binds the row and network events, which stay bound
 * only while it is enabled. A press on a row is checked against the current list before the join
 * begins.
 */
#include "lobby/browser/LobbyWindowsController.h"

#include "foundation/settings/SettingsUtility.h"
#include "lobby/browser/ServerListController.h"
#include "lobby/browser/ServerListElement.h"
#include "lobby/regions/ConnectToRegion.h"
#include "platform/network/Network.h"
#include "platform/widgets/Text.h"
#include "ui/menu/JoinToGameEventHandler.h"

namespace Halvesk {

void LobbyWindowsController::OnRefresh() {
    serverListController->RefreshLobby();
}

void LobbyWindowsController::OnPrevious() {
    serverListController->PreviousPage();
}

void LobbyWindowsController::OnNext() {
    serverListController->NextPage();
}

void LobbyWindowsController::OnBack() {
    Network::Disconnect();
    SwitchTo(SettingsUtility::IsUsingDefaultCloudRegionCode() ? WindowType::Menu : WindowType::Multiplayer);
}

void LobbyWindowsController::OnJoin(Ref<ServerListElement> row) {
    // The row shows the room as it was when the page was drawn; it may have filled, closed or gone
    // since.
    if (serverListController->IsRoomStillActive(*row)) {
        BeginJoiningRoom(*row);
    } else {
        OnRefresh();
    }
}

void LobbyWindowsController::BeginJoiningRoom(ServerListElement& row) {
    const bool isPasswordProtected = serverListController->BeginJoiningGame(row);
    SwitchTo(isPasswordProtected ? WindowType::Password : WindowType::Connecting);
}

void LobbyWindowsController::Enabled() {
    MainMenuWindowController::Enabled();
    OnRefresh();
    WhileEnabled(JoinToGameEventHandler::OnJoinButtonClicked, &LobbyWindowsController::OnJoin);
    // Without its server the list goes stale, and no button here would say why.
    WhileEnabled(Network::OnDisconnected, [this](DisconnectCause cause) {
        // ByClient is passed over, so that a disconnect the player asked for, as in OnBack, does
        // not bring up this window.
        if (cause != DisconnectCause::ByClient) {
            SwitchTo(WindowType::Disconnected);
        }
    });
}

void LobbyTitleShadowController::Enabled() {
    // An empty name leaves the scene's own title in place.
    if (std::string name = RegionDisplayName(ServerListController::RegionCode); !name.empty()) {
        textComponent->text = std::move(name);
    }
}

} // namespace Halvesk
