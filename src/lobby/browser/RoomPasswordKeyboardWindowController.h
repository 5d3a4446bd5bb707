/*
 * Opens Connecting once the authenticator has accepted the password, and stays open otherwise.
 */
#pragma once

#include "foundation/rooms/PasswordedRoomAuthenticator.h"
#include "ui/menu/MainMenuWindowController.h"

namespace Halvesk {

/// Asks for the password of a listed room.
class RoomPasswordKeyboardWindowController : public MainMenuWindowController {
public:
    // Has to know the room already: ServerListController::BeginJoiningGame initializes it before
    // the switch to this window.
    Ref<PasswordedRoomAuthenticator> passwordedRoomAuthenticator;

    void OnJoin() {
        if (passwordedRoomAuthenticator->CheckPasswordAndTryToJoinGame()) {
            SwitchTo(WindowType::Connecting);
        }
    }

    void OnBack() { SwitchTo(WindowType::Lobby); }
};

} // namespace Halvesk
