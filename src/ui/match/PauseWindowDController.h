#pragma once

#include "ui/windows/WindowController.h"

namespace Halvesk {

/// What the buttons of a deathmatch's pause window do.
class PauseWindowDController : public WindowController {
public:
    /// Set by the scene.
    Ref<SceneObject> startButton;

    /// The master's: starts the countdown for everybody.
    void OnStart();
    void OnContinue();
    void OnSettings() { SwitchTo(WindowType::Settings); }
    void OnTester() { SwitchTo(WindowType::Tester); }
    void OnQuit() { SwitchTo(WindowType::ConfirmationQuit); }
};

} // namespace Halvesk
