/*
 * Keeps the widgets in step with SettingsUtility, which holds the values. A press on an on/off
 * setting goes through Flip, which writes the opposite value and redraws the toggle; the caller
 * adds any side effect. Languages are chosen rather than flipped, so they bypass the frame guard
 * and end in a full UpdateVisuals.
 */
#include "ui/settings/SettingsMenu.h"

#include "foundation/settings/SettingsUtility.h"
#include "lobby/voice/SwapVoiceImages.h"
#include "platform/audio/AudioListener.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "ui/first_start/PrivacyController.h"
#include "ui/localization/FontChanger.h"
#include "ui/localization/Language.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {

// The auto-join toggle is drawn before the owner's rules run. ApplyRegionRule may then switch that
// setting off, and the toggle is redrawn when it does.
void SettingsMenu::UpdateVisuals() {
    Show(musicToggle, SettingsUtility::IsMusicEnabled());
    Show(soundsToggle, SettingsUtility::AreSoundsEnabled());
    Show(arrowHandOffsetToggle, SettingsUtility::IsArrowHandOffseted());
    Show(controllerVibrationsToggle, SettingsUtility::IsControllerVibrationsEnabled());
    Show(permaVoiceChatToggle, SettingsUtility::IsPermaVoiceChatEnabled());
    Show(snapTurnToggle, SettingsUtility::IsSnapTurnEnabled());
    Show(bloodToggle, SettingsUtility::IsBloodEnabled());
    Show(autoJoinToggle, SettingsUtility::IsAutoJoinEnabled());
    ShowVoiceChat();
    UpdateLimitUserTrackingToggle();
    ShowDominantHand();

    // A stored language other than these three leaves all three toggles off.
    const std::string language = SettingsUtility::CurrentLanguage();
    Show(EnglishLanguageToggle, language == ToText(Language::en));
    Show(ChineseLanguageToggle, language == ToText(Language::zh_cn));
    Show(KoreanLanguageToggle, language == ToText(Language::kr));

    // This one reference stands for all the owner's rows, because the two rules use most of those
    // widgets without a null check.
    if (GlobalServerToggle) {
        ApplyRegionRule();
        ApplyServerRule();
    }
}

void SettingsMenu::UpdateLimitUserTrackingToggle() {
    Show(limitUserTrackingToggle, SettingsUtility::LimitUserTracking());
}

void SettingsMenu::Show(const Ref<Toggle>& toggle, bool isOn) {
    if (toggle) {
        toggle->SetIsOn(isOn);
    }
}

void SettingsMenu::ShowVoiceChat() {
    Show(voiceChatToggle, SettingsUtility::IsVoiceChatEnabled());
    if (const Ref<SwapVoiceImages> images = voiceChatToggle ? voiceChatToggle->Get<SwapVoiceImages>() : nullptr) {
        images->SwapImages(SettingsUtility::IsVoiceChatEnabled());
    }
}

void SettingsMenu::ShowDominantHand() {
    if (dominantHandText) {
        dominantHandText->text =
            SettingsUtility::IsLeftHanded() ? LocalizedStringsCore::btLeft : LocalizedStringsCore::btRight;
    }
}

// The first call in a frame takes the guard, and later ones are refused until Update resets it.
// Without it, two calls in one frame would cancel out: music that is on would go off, then on
// again.
bool SettingsMenu::Flip(bool (*isOn)(), void (*set)(bool), const Ref<Toggle>& toggle) {
    if (!std::exchange(unclicked, false)) {
        return false;
    }
    set(!isOn());
    Show(toggle, isOn());
    return true;
}

void SettingsMenu::ToggleMusic() {
    // Listeners are told after the write, so they can read the new value from the settings.
    if (Flip(SettingsUtility::IsMusicEnabled, SettingsUtility::SetIsMusicEnabled, musicToggle)) {
        ToggleMusicAction();
    }
}

void SettingsMenu::ToggleSounds() {
    if (Flip(SettingsUtility::AreSoundsEnabled, SettingsUtility::SetAreSoundsEnabled, soundsToggle)) {
        // The volume follows the stored value, 1 for on and 0 for off, and changes only on a real
        // flip: UpdateVisuals does not set it.
        AudioListener::volume = SettingsUtility::AreSoundsEnabled() ? 1 : 0;
    }
}

void SettingsMenu::ToggleVoiceChat() {
    Flip(SettingsUtility::IsVoiceChatEnabled, SettingsUtility::SetIsVoiceChatEnabled, voiceChatToggle);
    // Flip redraws only the toggle. This also swaps its images; after a refused flip it merely
    // repeats the current state.
    ShowVoiceChat();
}

void SettingsMenu::TogglePermaVoiceChat() {
    Flip(SettingsUtility::IsPermaVoiceChatEnabled, SettingsUtility::SetIsPermaVoiceChatEnabled, permaVoiceChatToggle);
}

void SettingsMenu::ToggleSnapTurn() {
    Flip(SettingsUtility::IsSnapTurnEnabled, SettingsUtility::SetIsSnapTurnEnabled, snapTurnToggle);
}

void SettingsMenu::ToggleArrowHandOffset() {
    Flip(SettingsUtility::IsArrowHandOffseted, SettingsUtility::SetIsArrowHandOffseted, arrowHandOffsetToggle);
}

void SettingsMenu::ToggleControllerVibrations() {
    Flip(SettingsUtility::IsControllerVibrationsEnabled, SettingsUtility::SetIsControllerVibrationsEnabled,
         controllerVibrationsToggle);
}

void SettingsMenu::ToggleDominantHand() {
    // The hand has a label instead of a toggle, so Flip gets null, which Show skips.
    Flip(SettingsUtility::IsLeftHanded, SettingsUtility::SetIsLeftHanded, nullptr);
    ShowDominantHand();
}

void SettingsMenu::ToggleBlood() {
    Flip(SettingsUtility::IsBloodEnabled, SettingsUtility::SetIsBloodEnabled, bloodToggle);
}

void SettingsMenu::ToggleLimitUserTracking() {
    Flip(SettingsUtility::LimitUserTracking, SettingsUtility::SetLimitUserTracking, limitUserTrackingToggle);
}

void SettingsMenu::ToggleEnglishLanguage() {
    ChooseLanguage(Language::en);
}

void SettingsMenu::ToggleChineseLanguage() {
    ChooseLanguage(Language::zh_cn);
}

void SettingsMenu::ToggleKoreanLanguage() {
    ChooseLanguage(Language::kr);
}

void SettingsMenu::ChooseLanguage(Language language) {
    SettingsUtility::SetCurrentLanguage(ToText(language));
    if (fontChanger) {
        fontChanger->ChangeFont();
    }
    // The language was stored first, so this full refresh moves the mark to the new toggle and
    // clears the old one.
    UpdateVisuals();
}

void SettingsMenu::OpenPrivacyUrl() {
    settingsPrivacyWindow->SetActive(true);
    settingsMainMenuRoot->SetActive(false);
    privacyHandler->OnOpenDataPrivacyUrl();
}

void SettingsMenu::CloseWindowPrivacyOpenedInBrowserInfo() {
    settingsPrivacyWindow->SetActive(false);
    settingsMainMenuRoot->SetActive(true);
    // Read again explicitly, so the toggle is right whether or not showing the root enables this
    // menu again.
    UpdateLimitUserTrackingToggle();
}

} // namespace Halvesk
