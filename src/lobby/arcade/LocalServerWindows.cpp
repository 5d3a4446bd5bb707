/*
 * Handles two windows for private servers: one creates a server and shows the result, the other
 * stores a typed code and moves on to the arcade settings.
 */
#include "lobby/arcade/LocalServerWindows.h"

#include "foundation/rooms/LocalServerCreator.h"
#include "foundation/settings/SettingsUtility.h"
#include "ui/keyboards/VRKeyboardDemo.h"
#include "ui/settings/SettingsMenu.h"

namespace Halvesk {

void LocalServerSetupWindowController::OnCreate() {
    localServerCreator->CreateLocalServer();
    SwitchTo(WindowType::ServerCreated);
}

void ContinueServerSelectionController::TryToConnectToNewServer() {
    const bool isWhole = vrKeyboardDemo->IsWholeCodeProvided();
    // Set on each attempt, so a whole code also clears an earlier warning.
    warningTextBox->SetActive(!isWhole);
    if (isWhole) {
        ConnectToNewServer();
        provideServerCodeWindow->SetActive(false);
        arcadeSettingsWindow->SetActive(true);
    }
}

void ContinueServerSelectionController::ConnectToNewServer() {
    // The code goes first, because switching the local server on rebuilds the application version
    // with it.
    SettingsUtility::SetLocalServerCode(vrKeyboardDemo->GetInputFieldLabelValue());
    SettingsUtility::SetIsUsingLocalServer(true);
    settingsMenu->UpdateVisuals();
}

} // namespace Halvesk
