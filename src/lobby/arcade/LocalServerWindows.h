#pragma once

#include "ui/menu/MainMenuWindowController.h"

namespace Halvesk {

// The windows of a private server, whose code keeps a venue's or a party's rooms to itself.

class LocalServerCreator;
class SettingsMenu;
class VRKeyboardDemo;

/// The choice between opening a private server and joining one.
class LocalServerSetupWindowController : public MainMenuWindowController {
public:
    Ref<LocalServerCreator> localServerCreator;

    void OnCreate();
    void OnJoin() { SwitchTo(WindowType::JoinServer); }
    void OnBack() { SwitchTo(WindowType::ArcadeOwnerSettings); }
};

/// Shows the code of a new private server.
class LocalServerCreatedWindowController : public MainMenuWindowController {
public:
    void OnBack() { SwitchTo(WindowType::LocalServerSetup); }
    void OnContinue() { SwitchTo(WindowType::ArcadeOwnerSettings); }
};

/// Switches to the private server whose code was typed.
class ContinueServerSelectionController : public Component {
public:
    // Set by the scene.
    Ref<VRKeyboardDemo> vrKeyboardDemo;
    Ref<SettingsMenu> settingsMenu;
    Ref<SceneObject> warningTextBox;
    Ref<SceneObject> provideServerCodeWindow;
    Ref<SceneObject> arcadeSettingsWindow;

    /// Only the code's length is checked.
    void TryToConnectToNewServer();
    void ConnectToNewServer();
};

/// Asks for the code of a private server.
class LocalServerJoinWindowController : public MainMenuWindowController {
public:
    Ref<ContinueServerSelectionController> continueServerSelectionController;

    void OnBack() { SwitchTo(WindowType::LocalServerSetup); }
    void OnContinue() { continueServerSelectionController->TryToConnectToNewServer(); }
};

} // namespace Halvesk
