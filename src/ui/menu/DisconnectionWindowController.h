#pragma once

#include "platform/network/protocol/RoomInfo.h"
#include "ui/menu/MainMenuWindowController.h"

#include <string>

namespace Halvesk {

class FirstWindowsTransitionController;
class Text;

/// The notice that the connection to a game was lost.
class DisconnectionWindowController : public MainMenuWindowController {
public:
    Ref<FirstWindowsTransitionController> firstWindowsTransitionController;
    /// Why, where the server or the game gave a reason beyond the connection's loss.
    Ref<Text> reason;

    /// The reason in the player's language, or nothing where the connection was only lost or closed by the game.
    static std::string ReasonFor(DisconnectCause cause);

    void Enabled() override;
    /// Goes back to the first-start window that it interrupted, or else to the main window.
    void OnContinue();
};

} // namespace Halvesk
