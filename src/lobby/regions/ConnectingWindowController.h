#pragma once

#include "platform/network/protocol/RoomInfo.h"
#include "ui/menu/MainMenuWindowController.h"

namespace Halvesk {

class RegionWindowEnabler;
class Text;

/// Shown on the way to a lobby or into a room. If the connection fails it stays, and says why.
class ConnectingWindowController : public MainMenuWindowController {
public:
    // Set by the scene.
    Ref<RegionWindowEnabler> regionWindowEnabler;
    /// The two take turns in one place.
    Ref<SceneObject> progress;
    Ref<Text> failureText;

    void DisplayLobby() { SwitchTo(WindowType::Lobby); }
    void OnBack();

private:
    void Enabled() override;

    void ShowFailure(DisconnectCause cause);
};

/// The notice that the device has no network.
class NoInternetConnectionWindowController : public MainMenuWindowController {
public:
    void OnContinue() { SwitchTo(WindowType::Menu); }
};

} // namespace Halvesk
