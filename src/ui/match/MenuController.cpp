/*
 * Runs a match menu from two inputs and from direct calls. The menu object's own active state
 * tells whether it is open, so a press also closes a menu that a cart result opened. The start,
 * death and cart methods set what the menu contains, while ShowMenu and HideMenu make it appear or
 * go.
 */
#include "ui/match/MenuController.h"

#include "platform/widgets/Text.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "progression/experience/LevelUI.h"
#include "ui/windows/ObjectLists.h"

namespace Halvesk {

namespace {

// Gives null while there is no players manager, so callers check it and the menu still works
// without an archer.
Ref<PlayerController> LocalArcher() {
    const Ref<PlayersManager> players = PlayersManager::Instance();
    return players ? players->LocalPlayer().As<PlayerController>() : nullptr;
}

} // namespace

void MenuWindowsController::HideWindows() {
    SetAllActive(menuWindows, false);
}

void MenuController::Enabled() {
    WhileEnabled(leftInteractionInput->OnPressed, &MenuController::TryToggleMenu);
    WhileEnabled(rightInteractionInput->OnPressed, &MenuController::TryToggleMenu);
}

void MenuController::TryToggleMenu() {
    // Blocks the two inputs alone; direct calls to ShowMenu and HideMenu still work.
    if (!inputEnabled) {
        return;
    }
    if (IsMenuOpened()) {
        HideMenu();
    } else {
        ShowMenu();
    }
}

void MenuController::ShowMenu() {
    menuGameObject->SetActive(true);
    if (const Ref<PlayerController> player = LocalArcher()) {
        player->ActivateControllers();
    }
    // Comes before the main window is activated, so that the menu opens on it even if it is in
    // this list.
    SetAllActive(windows, false);
    mainWindow->SetActive(true);
}

void MenuController::HideMenu() {
    menuGameObject->SetActive(false);
    if (const Ref<PlayerController> player = LocalArcher()) {
        player->ActivateBow();
    }
}

void MenuController::ShowStart(bool isMaster) {
    startButton->SetActive(isMaster);
    waitingForHostToStartTheGameText->SetActive(!isMaster);
}

void MenuController::SwitchToDuringGameMenu() {
    startButton->SetActive(false);
    waitingForHostToStartTheGameText->SetActive(false);
    continueButton->SetActive(true);
}

void MenuController::ShowDeathMenu(const std::string& deathInfo) {
    infoText->text = deathInfo;
    infoText->Object().SetActive(true);
    // Stays hidden until SwitchToDuringGameMenu shows it again.
    continueButton->SetActive(false);
}

void MenuController::ShowCartDeliveredMenu() {
    ShowDeathMenu(cartDeliveredText);
    ShowMenu();
}

void MenuController::ShowCartDestroyedMenu() {
    ShowDeathMenu(cartDestroyedText);
    ShowMenu();
}

void MenuController::SetLevelUI() {
    levelUI->SetLevel();
}

} // namespace Halvesk
