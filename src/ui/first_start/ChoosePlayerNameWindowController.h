#pragma once

#include "platform/system/GameState.h"
#include "ui/first_start/FirstWindowController.h"

namespace Halvesk {

class RandomPlayerNameCore;
class VRKeyboardDemo;

/// Lets the player type or draw a name. An arcade asks every guest; elsewhere the settings open it.
class ChoosePlayerNameWindowController : public FirstWindowController {
public:
    // Set by the scene.
    /// Absent among the first-start windows, which have no settings to go back to.
    Ref<SceneObject> backButton;
    Ref<RandomPlayerNameCore> randomPlayerName;
    /// It holds the name being edited.
    Ref<VRKeyboardDemo> keyboard;

    bool CheckIfWindowShouldBeQueued() override;

    void OnGenerate();
    /// Takes the name, and goes on with the first-start windows.
    void OnContinue() override;
    /// Takes the name, and goes back to the settings.
    void OnContinueMenu();
    void OnBack() { SwitchTo(WindowType::Settings); }

private:
    void Enabled() override;
    void Disabled() override { isOpenedFirstTime = false; }

    void ApplyName() const;
    static bool HasNameOfHisOwn();

    static inline bool isOpenedFirstTime = true;
    static inline const auto kept = GameState::Initial(isOpenedFirstTime);
};

} // namespace Halvesk
