#pragma once

#include "foundation/game/CloudRegionCode.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class ConnectingWindowController;

/// Takes the client to a region and into its default lobby, and opens the room browser when it is there.
class RegionWindowEnabler : public Component {
public:
    // Set by the scene.
    Ref<ConnectingWindowController> connectingWindowController;
    Ref<SceneObject> regionSelectionWindow;
    Ref<SceneObject> lobbyWindow;
    Ref<SceneObject> initialScreenMainMenu;

    /// The fixed region string, such as "eu/*".
    static std::string GetNameOfRegion(CloudRegionCode region);

    void ConnectToDefaultRegion();
    /// Leaves any earlier connection first.
    void StartConnectingToRegion(CloudRegionCode region);
    void StopConnecting();
    void ReturnFromMultiplayer();

private:
    void Enabled() override;

    Routine Connect(CloudRegionCode region);
    void JoinDefaultLobby();
    void OpenLobbyIfAwaited();

    /// Only a lobby that was asked for here opens the browser.
    bool isConnectingToRegion = false;
};

} // namespace Halvesk
