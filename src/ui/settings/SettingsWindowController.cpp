/*
 * Picks what the settings window shows each time it opens, from the arcade setting and the game's
 * feature flags, and leads to the privacy page.
 */
#include "ui/settings/SettingsWindowController.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "ui/first_start/PrivacyController.h"
#include "ui/windows/ObjectLists.h"

namespace Halvesk {

void SettingsWindowController::Enabled() {
    MainMenuWindowController::Enabled();
    if (GameInfoCore::IsVoiceChatDisabled) {
        SetAllActive(voiceSettings, false);
    }
    const bool isArcade = SettingsUtility::IsArcadeModeEnabled();
    nonArcadeLayout->SetActive(!isArcade);
    arcadeLayout->SetActive(isArcade);
    // The objects below are set in the main menu only, so a match must not reach them.
    if (isInMainMenu) {
        arcadeOwnerSettings->SetActive(isArcade);
        if (GameInfoCore::IsDiscordLinkDisabled) {
            socialLinkButton->SetActive(false);
        }
    }
}

void SettingsWindowController::OnOpenDataPrivacyPage() {
    // The switch has closed this window by the time the page is requested.
    SwitchTo(WindowType::PolicyOpened);
    privacyController->OnOpenDataPrivacyUrl();
}

} // namespace Halvesk
