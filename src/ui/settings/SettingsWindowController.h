#pragma once

#include "ui/menu/MainMenuWindowController.h"
#include "ui/settings/SettingsMenu.h"

#include <vector>

namespace Halvesk {

/// The player's settings, in the main menu or in a match.
class SettingsWindowController : public MainMenuWindowController {
public:
    // Set by the scene.
    Ref<SettingsMenu> settingsMenu;
    bool isInMainMenu = false;
    Ref<SceneObject> nonArcadeLayout;
    Ref<SceneObject> arcadeLayout;
    /// Those of each layout.
    std::vector<Ref<SceneObject>> voiceSettings;
    // In the main menu only.
    Ref<PrivacyController> privacyController;
    Ref<SceneObject> arcadeOwnerSettings;
    Ref<SceneObject> socialLinkButton;

    void OnArrowHandOffestToggle() { settingsMenu->ToggleArrowHandOffset(); }
    void OnControllerVibrationsToggle() { settingsMenu->ToggleControllerVibrations(); }
    void OnDominantHandChange() { settingsMenu->ToggleDominantHand(); }
    void OnMusicToggle() { settingsMenu->ToggleMusic(); }
    void OnSoundToggle() { settingsMenu->ToggleSounds(); }
    void OnVoiceChatToggle() { settingsMenu->ToggleVoiceChat(); }
    void OnAlwaysSpeakToggle() { settingsMenu->TogglePermaVoiceChat(); }
    void OnAlwaysSnapTurn() { settingsMenu->ToggleSnapTurn(); }
    void OnLimitUserTracking() { settingsMenu->ToggleLimitUserTracking(); }
    void OnEnglishToggle() { settingsMenu->ToggleEnglishLanguage(); }
    void OnChineseToggle() { settingsMenu->ToggleChineseLanguage(); }
    void OnKoreanToggle() { settingsMenu->ToggleKoreanLanguage(); }

    void OnSetPlayerName() { SwitchTo(WindowType::ChoosePlayerNick); }
    void OnControls() { SwitchTo(WindowType::Controls); }
    void OnArcadeOwnerSettings() { SwitchTo(WindowType::ArcadeOwnerSettings); }
    void OnOpenDataPrivacyPage();
    void OnBack() { SwitchTo(WindowType::Menu); }

private:
    void Enabled() override;
    /// In a match, the pause menu decides what is open after a resume.
    bool ClosesOnResume() const override { return isInMainMenu; }
};

} // namespace Halvesk
