/*
 * Small components that adapt single rows of the settings to the platform, the edition and the
 * server settings, each acting by itself when it starts or is enabled.
 */
#include "ui/settings/SettingsRows.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "ui/settings/SettingsMenu.h"
#include "ui/windows/ObjectLists.h"

namespace Halvesk {

void AutoJoinToggleController::Enabled() {
    // Both conditions are needed: a local server without a default region gives false, which hides
    // the row and shows its shaded objects.
    SetAutoToggle(SettingsUtility::IsUsingLocalServer() && SettingsUtility::IsUsingDefaultCloudRegionCode());
}

void AutoJoinToggleController::SetAutoToggle(bool ShouldToggleBeVisible) {
    autoToggle->SetActive(ShouldToggleBeVisible);
    SetAllActive(autoToggleShaded, !ShouldToggleBeVisible);
}

void PicoVRSettingsController::Start() {
    if (GameInfoCore::CurrentPlatform == TargetPlatform::PicoVR) {
        settingsMenu->EnglishLanguageToggle = englishLanguageToggle;
        settingsMenu->ChineseLanguageToggle = chinesseLanguageToggle;
        languageSettings->SetActive(true);
        // The menu may have drawn itself before its language toggles were replaced, so the new
        // ones have to be filled now.
        settingsMenu->UpdateVisuals();
    }
}

void AdvancedSettingsContentSwitcher::Enabled() {
    viveportContent->SetActive(false);
    arcadeContent->SetActive(true);
}

void DisplayGameVersionInSettings::Start() {
    Get<Text>()->text = "ver. " + GameInfoCore::GameVersion;
}

} // namespace Halvesk
