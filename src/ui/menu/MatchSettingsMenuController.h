#pragma once

#include "platform/system/GameState.h"
#include "ui/menu/MainMenuWindowController.h"

#include <string>
#include <vector>

namespace Halvesk {

class PasswordKeyboardController;
class Toggle;

/// The options of a room that is about to be created.
class MatchSettingsMenuController : public MainMenuWindowController {
public:
    /// What has been typed; it lasts for the process.
    static inline std::string Password;
    static inline const auto kept = GameState::Initial(Password);

    // Set by the scene.
    Ref<SceneObject> rainToggleOptionParent;
    Ref<SceneObject> privateRoomOptionParent;
    Ref<Toggle> isRainToggle;
    Ref<Toggle> isPrivateRoomToggle;
    Ref<SceneObject> buttonCreate;
    Ref<SceneObject> buttonShowPasswordKeyboard;
    Ref<SceneObject> passwordKeyboardPanel;
    /// Hidden while the password is typed.
    std::vector<Ref<SceneObject>> nonPasswordUI;
    Ref<PasswordKeyboardController> passwordKeyboardController;
    Ref<SceneObject> skippingWavesToggleOptionParent;
    Ref<Toggle> isSkippingInitialWavesToggle;
    Ref<SceneObject> lockFastShootingToggleOptionParent;
    Ref<Toggle> isFastShootingLockedToggle;
    Ref<SceneObject> isQuest1CompatibleParent;
    Ref<Toggle> isQuest1Compatible;
    Ref<SceneObject> wavesTabParent;

    /// Whether the current map has options beyond the room's privacy.
    static bool HasAnySettingsToView();

    bool IsRain() const;
    bool IsPrivate() const;
    bool IsSkippingInitialWaves() const;
    bool IsFastShootingLocked() const;
    /// Whether low-tier headsets may join. In a build that has them, they always may unless the choice is offered.
    bool IsQuest1Compatible() const;

    void ToggleRain();
    void TogglePrivate();
    void ToggleSkipInitialWaves();
    void ToggleLockFastShooting();
    void ToggleQuest1Compatible();
    /// For the private toggle's change.
    void PrivateToggleValueChanged(bool privateToggleValue);
    void ShowPasswordKeyboardPanel();
    void ShouldShowPrivateRoomOption(bool shouldShow);
    void ShouldShowRainOption(bool shouldShow);

    void OnBack() { SwitchTo(WindowType::MultiplayerChooseLocation); }
    void OnCreate();

private:
    void Enabled() override;

    void ShowOptionsOfMap();
    void UpdatePassword(bool isComplete, const std::string& newPassword);
};

} // namespace Halvesk
