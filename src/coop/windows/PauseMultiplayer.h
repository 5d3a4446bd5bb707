#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class ScoreboardEntry;
class SettingsMenu;
class Text;
class Toggle;
class VoiceRecorder;

/// A plain multiplayer pause panel in English, with the aiming switches that the settings window leaves out.
class PauseMultiplayer : public NetworkedComponent {
public:
    // Set by the scene.
    Ref<SceneObject> restartButton;
    Ref<SceneObject> settingsButtonClient;
    Ref<SceneObject> settingsButtonMaster;
    Ref<SceneObject> continueButton;
    std::vector<Ref<ScoreboardEntry>> scoreboardEntries;
    Ref<SettingsMenu> settingsMenu;
    Ref<Toggle> IsLeftHandedToggle;
    Ref<Toggle> improvedBowAimingToggle;
    Ref<Text> wavesText;
    Ref<SceneObject> ToggleVoiceObj;
    Ref<SceneObject> YouAreKilledText;
    Ref<SceneObject> WaitingForTheHostText;
    Ref<Text> NewGameWillStartIn;

    /// If set when the panel opens, it counts down to the next game.
    bool gameOver = false;
    int timeToRestart = 15;

    void ToggleVoice();
    // These do nothing when given false, as a toggle that goes off would.
    void ToggleLeftHandedHands(bool isOn);
    void ToggleArrowHandOffset(bool isOn);
    void ToggleImporvedBowAiming(bool isOn);

private:
    void Start() override;
    void Enabled() override;
    void Update() override;

    void Refresh();
    void ShowButtons();
    void ShowSettings();
    void ShowScoreboardEntries();
    void StopTransmitting();
    void FlipSetting(bool isAsked, bool (*isOn)(), void (*set)(bool));
    Routine CountDownToRestart();

    Ref<VoiceRecorder> rec;
    bool RestartCoroutineStarted = false;
};

} // namespace Halvesk
