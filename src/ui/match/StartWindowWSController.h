#pragma once

#include "ui/windows/WindowController.h"

namespace Halvesk {

/// The window from which a single player starts a co-op match.
class StartWindowWSController : public WindowController {
public:
    void OnStartGame();
    void OnSettings() { SwitchTo(WindowType::Settings); }
    void OnLeaderboards() { SwitchTo(WindowType::Leaderboards); }
    void OnQuit() { SwitchTo(WindowType::ConfirmationQuit); }
    void OnTester() { SwitchTo(WindowType::Tester); }
};

} // namespace Halvesk
