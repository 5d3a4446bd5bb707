#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class AutoJoinToggleController;
class FontChanger;
class PrivacyController;
class Text;
class Toggle;
enum class CloudRegionCode;
enum class Language;

/// Shows the user's settings as toggles and labels, and changes them. Its operations belong on the buttons' presses:
/// the toggles only display. At most one setting is flipped in a frame.
class SettingsMenu : public Component {
public:
    Event<> ToggleMusicAction;

    // Set by the scene. What a layout does not have is skipped.
    Ref<Text> dominantHandText;
    Ref<Toggle> musicToggle;
    Ref<Toggle> soundsToggle;
    Ref<Toggle> voiceChatToggle;
    Ref<Toggle> permaVoiceChatToggle;
    Ref<Toggle> arrowHandOffsetToggle;
    Ref<Toggle> controllerVibrationsToggle;
    Ref<Toggle> bloodToggle;
    Ref<Toggle> snapTurnToggle;
    Ref<Toggle> limitUserTrackingToggle;
    Ref<Toggle> EnglishLanguageToggle;
    Ref<Toggle> ChineseLanguageToggle;
    Ref<Toggle> KoreanLanguageToggle;
    Ref<FontChanger> fontChanger;
    Ref<PrivacyController> privacyHandler;
    Ref<SceneObject> settingsPrivacyWindow;
    Ref<SceneObject> settingsMainMenuRoot;

    // The arcade owner's rows: a menu has all of them or none.
    Ref<Toggle> GlobalServerToggle;
    Ref<Toggle> LocalServerToggle;
    Ref<Text> LocalServer;
    Ref<SceneObject> activeLocalToggle;
    Ref<SceneObject> inactiveLocalToggle;
    Ref<Toggle> defaultServerToggle;
    Ref<SceneObject> activeDefaultServerPanel;
    Ref<SceneObject> inactiveDefaultServerPanel;
    Ref<Toggle> EuRegionToggle;
    Ref<Toggle> AsiaRegionToggle;
    Ref<Toggle> USRegionToggle;
    Ref<Toggle> autoJoinToggle;
    Ref<AutoJoinToggleController> autoJoinToggleController;

    /// Refreshes every toggle and label from the settings.
    void UpdateVisuals();
    void UpdateLimitUserTrackingToggle();

    void ToggleMusic();
    void ToggleSounds();
    void ToggleVoiceChat();
    void TogglePermaVoiceChat();
    void ToggleSnapTurn();
    void ToggleArrowHandOffset();
    void ToggleControllerVibrations();
    void ToggleDominantHand();
    void ToggleBlood();
    void ToggleLimitUserTracking();

    void ToggleEnglishLanguage();
    void ToggleChineseLanguage();
    void ToggleKoreanLanguage();

    void OpenPrivacyUrl();
    void CloseWindowPrivacyOpenedInBrowserInfo();

    void ToggleAutoJoin();
    /// Offers the auto-join row, or greys it out and switches the setting off.
    void SetToggleAutoJoin(bool visible);
    void ToggleDefaultServer();
    void SetEUAsDefaultRegion();
    void SetAsiaAsDefaultRegion();
    void SetUSAsDefaultRegion();
    void SetGlobalServerToggle();
    void SetLocalServerToggle();
    /// Forgets the private server.
    void ResetServerToInitial();

private:
    void Enabled() override { UpdateVisuals(); }
    void Update() override { unclicked = true; }

    /// False, and nothing changes, if a setting has already been flipped in this frame.
    bool Flip(bool (*isOn)(), void (*set)(bool), const Ref<Toggle>& toggle);
    static void Show(const Ref<Toggle>& toggle, bool isOn);
    void ShowVoiceChat();
    void ShowDominantHand();
    void ChooseLanguage(Language language);

    void ChooseRegion(CloudRegionCode region);
    void ShowRegionToggles();
    void ApplyRegionRule();
    void ApplyServerRule();

    bool unclicked = true;
};

} // namespace Halvesk
