#pragma once

#include "ui/windows/WindowController.h"

// What the buttons of a co-op match's windows do.
namespace Halvesk {

class MatchSceneController;

/// The buttons that the pause and game-over windows share.
class CoopWindowController : public WindowController {
public:
    void OnSettings() { SwitchTo(WindowType::Settings); }
    void OnQuit() { SwitchTo(WindowType::ConfirmationQuit); }
};

/// The pause window of a single-player match.
class PauseWindowWSController : public CoopWindowController {
public:
    void OnContinue();
    void OnTester() { SwitchTo(WindowType::Tester); }
};

/// The pause window of a multiplayer match, from which the master also starts it.
class PauseWindowWMController : public PauseWindowWSController {
public:
    void OnStart();
};

class GameOverWindowWSController : public CoopWindowController {
public:
    void OnLeaderboards() { SwitchTo(WindowType::Leaderboards); }
    void OnRestart() { SwitchTo(WindowType::ConfirmationRestart); }
};

/// Asks before the match is left.
class ConfirmationWindowController : public WindowController {
public:
    Ref<MatchSceneController> matchSceneController;

    virtual void OnYes() = 0;
    void OnNo() { SwitchTo(WindowType::Menu); }
};

class ConfirmationQuitWindowController : public ConfirmationWindowController {
public:
    void OnYes() override;
};

class ConfirmationRestartWindowController : public ConfirmationWindowController {
public:
    void OnYes() override;
};

} // namespace Halvesk
