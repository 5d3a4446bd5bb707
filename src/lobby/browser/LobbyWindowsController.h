#pragma once

#include "ui/menu/MainMenuWindowController.h"

namespace Halvesk {

class ServerListController;
class ServerListElement;
class Text;

/// The window around the room browser: its buttons, and the way on from a row's join button.
class LobbyWindowsController : public MainMenuWindowController {
public:
    void SetReferences(Ref<ServerListController> list) { serverListController = list; }

    void OnLobby() { SwitchTo(WindowType::Lobby); }
    void OnTournament(SceneObject& window) { OnSwitchWindowRequest(window, WindowType::Tournament); }
    void OnCreate() { SwitchTo(WindowType::MultiplayerChooseLocation); }
    void OnRefresh();
    void OnPrevious();
    void OnNext();
    void OnBack();
    /// Refreshes instead if the room can no longer be joined.
    void OnJoin(Ref<ServerListElement> row);
    void BeginJoiningRoom(ServerListElement& row);

private:
    void Enabled() override;

    Ref<ServerListController> serverListController;
};

/// Repeats the name of the listed region in a title.
class LobbyTitleShadowController : public Component {
public:
    Ref<Text> textComponent;

private:
    void Enabled() override;
};

} // namespace Halvesk
