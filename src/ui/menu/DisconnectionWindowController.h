#pragma once

#include "ui/menu/MainMenuWindowController.h"

namespace Halvesk {

class FirstWindowsTransitionController;

/// The notice that the connection to a game was lost.
class DisconnectionWindowController : public MainMenuWindowController {
public:
    Ref<FirstWindowsTransitionController> firstWindowsTransitionController;

    /// Goes back to the first-start window that it interrupted, or else to the main window.
    void OnContinue();
};

} // namespace Halvesk
