#pragma once

#include "ui/windows/WindowsTransitionController.h"

namespace Halvesk {

/// Gives the main menu to the first-start windows while the game is being entered, and to the normal windows after.
class MainMenuWindowsTransitionControllerSwitcher : public Component {
public:
    // Set by the scene. Both start inactive.
    Ref<SceneObject> firstWindowsTransitionControllerGO;
    Ref<SceneObject> windowsTransitionControllerGO;

    /// Call it once the menu's start-up has finished.
    void EnableMenu();
    void ChooseWindowTransitionController();
    void MarkPlayerAsNotEnteringGame();
    void ContinueAfterFirstWindows() { ChooseWindowTransitionController(); }

private:
    void Enabled() override;

    bool isMenuEnabled = false;
};

/// Enables the menu when it starts. Place it after the menu's start-up.
class MainMenuEnabler : public Component {
public:
    Ref<MainMenuWindowsTransitionControllerSwitcher> switcher;

private:
    void Start() override { switcher->EnableMenu(); }
};

/// Shows the first-start windows that ask for it, one after another.
class FirstWindowsTransitionController : public WindowsTransitionController {
public:
    // Set by the scene.
    Ref<MainMenuWindowsTransitionControllerSwitcher> mainMenuWindowsTransitionController;
    /// Its children are the windows, in the order they are shown.
    Ref<SceneObject> firstWindowsContainer;

    /// Shows the window again at which the queue stands.
    void OpenWindowAfterPlatfromChanged();
    /// The window at which the queue stands, if any.
    Ref<SceneObject> CurrentWindow() const { return currentWindow; }

private:
    void Enabled() override;
    void Start() override;
    void Disabled() override;

    void Continue();
    void CloseWindowAndContinue(SceneObject& window);

    Ref<SceneObject> currentWindow;
    std::vector<Ref<SceneObject>> firstWindowsToShow;
};

} // namespace Halvesk
