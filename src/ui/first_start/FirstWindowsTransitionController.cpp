/*
 * Hands the main menu first to a queue of first-start windows and then to the normal ones. The
 * switcher activates one of two controller objects according to GameInfoCore::IsEnteringGame. The
 * first-window controller fills its queue in Start and moves on each time a window raises
 * OnContinueThroughFirstWindows. Once the queue is empty, it clears the flag and has the switcher
 * choose again.
 */
#include "ui/first_start/FirstWindowsTransitionController.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "ui/first_start/FirstWindowController.h"
#include "ui/windows/DefaultWindowEnabler.h"

namespace Halvesk {

void MainMenuWindowsTransitionControllerSwitcher::Enabled() {
    // Until EnableMenu has been called, enabling this object leaves both controllers as they are.
    if (isMenuEnabled) {
        ChooseWindowTransitionController();
    }
}

void MainMenuWindowsTransitionControllerSwitcher::EnableMenu() {
    isMenuEnabled = true;
    ChooseWindowTransitionController();
}

void MainMenuWindowsTransitionControllerSwitcher::ChooseWindowTransitionController() {
    const bool showsFirstWindows = GameInfoCore::IsEnteringGame && !DefaultWindowEnabler::IsAutoJoinInEffect();
    firstWindowsTransitionControllerGO->SetActive(showsFirstWindows);
    windowsTransitionControllerGO->SetActive(!showsFirstWindows);
}

void MainMenuWindowsTransitionControllerSwitcher::MarkPlayerAsNotEnteringGame() {
    GameInfoCore::IsEnteringGame = false;
}

void FirstWindowsTransitionController::Enabled() {
    WindowsTransitionController::Enabled();
    WhileEnabled(FirstWindowController::OnContinueThroughFirstWindows,
                 &FirstWindowsTransitionController::CloseWindowAndContinue);
    firstWindowsContainer->SetActive(true);
    // Brings back the window that was open when the controller was disabled; before the first one
    // is picked it does nothing.
    OpenWindowAfterPlatfromChanged();
}

void FirstWindowsTransitionController::Start() {
    for (SceneObject* child : firstWindowsContainer->Children()) {
        const Ref<FirstWindowController> window = child->Get<FirstWindowController>();
        // All windows are asked before the first one opens, so an answer with side effects takes
        // them even if the player never reaches that window.
        if (window && window->CheckIfWindowShouldBeQueued()) {
            firstWindowsToShow.emplace_back(child);
        }
    }
    Continue();
}

void FirstWindowsTransitionController::Disabled() {
    firstWindowsContainer->SetActive(false);
}

void FirstWindowsTransitionController::OpenWindowAfterPlatfromChanged() {
    if (currentWindow) {
        currentWindow->SetActive(true);
    }
}

void FirstWindowsTransitionController::Continue() {
    if (!firstWindowsToShow.empty()) {
        currentWindow = firstWindowsToShow.front();
        firstWindowsToShow.erase(firstWindowsToShow.begin());
        currentWindow->SetActive(true);
        return;
    }
    currentWindow = nullptr;
    // Cleared after the last window, because the checks made in Start still need to see it set.
    SettingsUtility::SetIsPlayingForTheFirstTime(false);
    // Must come before the next call, which reads the flag; in the other order the switcher would
    // pick the first windows again.
    mainMenuWindowsTransitionController->MarkPlayerAsNotEnteringGame();
    mainMenuWindowsTransitionController->ContinueAfterFirstWindows();
}

void FirstWindowsTransitionController::CloseWindowAndContinue(SceneObject& window) {
    CloseWindow(window);
    Continue();
}

} // namespace Halvesk
