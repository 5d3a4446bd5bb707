/*
 * Moves the client to a region in steps driven by network events: a routine disconnects, sets the
 * region and connects, reaching the master joins the lobby, and joining the lobby opens the
 * browser. isConnectingToRegion ties the two ends together: it is set when an attempt starts and
 * cleared when the lobby opens or the attempt is stopped.
 */
#include "lobby/regions/RegionWindowEnabler.h"

#include "foundation/settings/SettingsUtility.h"
#include "lobby/browser/ServerListController.h"
#include "lobby/regions/ConnectingWindowController.h"
#include "platform/network/Network.h"
#include "platform/system/Strings.h"

namespace Halvesk {

std::string RegionWindowEnabler::GetNameOfRegion(CloudRegionCode region) {
    return ToText(region) + "/*";
}

void RegionWindowEnabler::ConnectToDefaultRegion() {
    ServerListController::RegionCode = SettingsUtility::DefaultCloudRegionCode();
    StartConnectingToRegion(SettingsUtility::DefaultCloudRegionCode());
}

void RegionWindowEnabler::StartConnectingToRegion(CloudRegionCode region) {
    isConnectingToRegion = true;
    StartRoutine(Connect(region));
}

void RegionWindowEnabler::StopConnecting() {
    Network::Disconnect();
    isConnectingToRegion = false;
}

void RegionWindowEnabler::ReturnFromMultiplayer() {
    StopConnecting();
    lobbyWindow->SetActive(false);
    (SettingsUtility::IsUsingDefaultCloudRegionCode() ? initialScreenMainMenu : regionSelectionWindow)->SetActive(true);
}

void RegionWindowEnabler::Enabled() {
    WhileEnabled(Network::OnConnectedToMaster, &RegionWindowEnabler::JoinDefaultLobby);
    WhileEnabled(Network::OnJoinedLobby, &RegionWindowEnabler::OpenLobbyIfAwaited);
}

Routine RegionWindowEnabler::Connect(CloudRegionCode region) {
    Network::Disconnect();
    // The region and the room list change only once the old connection is gone, so that the list
    // starts empty for the new region and Connect finds the new setting.
    co_await Until([] { return !Network::IsConnected(); });
    ServerListController::RegionCode = region;
    ServerListController::ClearRoomList();
    Network::Settings().fixedRegion = GetNameOfRegion(region);
    Network::Connect();
}

void RegionWindowEnabler::JoinDefaultLobby() {
    if (!Network::IsOffline()) {
        Network::JoinLobby();
    }
}

void RegionWindowEnabler::OpenLobbyIfAwaited() {
    // Read and cleared in one step, so one attempt opens the browser once.
    if (std::exchange(isConnectingToRegion, false)) {
        connectingWindowController->DisplayLobby();
    }
}

} // namespace Halvesk
