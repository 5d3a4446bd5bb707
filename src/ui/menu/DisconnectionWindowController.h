#pragma once

#include "ui/menu/MainMenuWindowController.h"

namespace Halvesk {

class FirstWindowsTransitionController;
class Text;

/// The notice that the connection to a game was lost.
class DisconnectionWindowController : public MainMenuWindowController {
public:
    Ref<FirstWindowsTransitionController> firstWindowsTransitionController;
    /// Why, where the server or the game gave a reason beyond the connection's loss.
    Ref<Text> reason;

    void Enabled() override;
    /// Goes back to the first-start window that it interrupted, or else to the main window.
    void OnContinue();
};

} // namespace Halvesk
