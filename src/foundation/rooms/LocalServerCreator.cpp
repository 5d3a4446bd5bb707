/*
 * The new code is generated before the label reads it, and the local-server setting is switched on
 * before the settings menu updates its visuals.
 */
#include "foundation/rooms/LocalServerCreator.h"

#include "foundation/rooms/ServerVersionController.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/widgets/Text.h"
#include "ui/settings/SettingsMenu.h"

namespace Halvesk {

void LocalServerCreator::CreateLocalServer() {
    ServerVersionController::GenerateNewLocalServerCode();
    SettingsUtility::SetIsUsingLocalServer(true);
    codeLabel->text = SettingsUtility::LocalServerCode();
    settingsMenu->UpdateVisuals();
}

} // namespace Halvesk
