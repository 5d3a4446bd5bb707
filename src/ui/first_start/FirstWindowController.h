#pragma once

#include "ui/menu/MainMenuWindowController.h"

namespace Halvesk {

/// A notice that the first main menu of a process may show before its normal windows.
class FirstWindowController : public MainMenuWindowController {
public:
    static inline Event<SceneObject&> OnContinueThroughFirstWindows;

    /// Asked once in a launch, so it may have effects of its own.
    virtual bool CheckIfWindowShouldBeQueued() { return true; }
    virtual void OnContinue() { OnContinueThroughFirstWindows(Object()); }

private:
    bool ClosesOnResume() const override { return false; }
};

} // namespace Halvesk
