#pragma once

#include "ui/windows/WindowController.h"

namespace Halvesk {

/// A window of the main menu. While open, it gives way to the disconnection notice, and to the main window when the
/// application resumes. A subclass that overrides Enabled or Disabled calls the base first.
class MainMenuWindowController : public WindowController {
public:
    void ForceMainMenu() { SwitchTo(WindowType::Menu); }
    void OpenDisconnectionWindow() { SwitchTo(WindowType::Disconnected); }

protected:
    void Enabled() override;
    virtual bool ClosesOnResume() const { return true; }
};

/// The warning that this build and the server's differ.
class CommitCompareWindowController : public MainMenuWindowController {};

} // namespace Halvesk
