/*
 * Raises OnDisconnection a moment after joining a room has failed, or after a start that finds the
 * local player marked as disconnected. Both paths share one delayed routine.
 */
#include "lobby/regions/DisconnectionController.h"

#include "foundation/rooms/PasswordedRoomAuthenticator.h"
#include "platform/network/Network.h"

namespace Halvesk {

void DisconnectionController::Enabled() {
    WhileEnabled(Network::OnJoinRoomFailed, [this](RoomError error, const std::string&) {
        // A wrong password is passed over only while PasswordedRoomAuthenticator is joining;
        // otherwise it is reported like other errors.
        if (error != RoomError::WrongPassword || !PasswordedRoomAuthenticator::IsJoining()) {
            StartRoutine(ShowDisconnectionWindowAfterDelay());
        }
    });
}

void DisconnectionController::Start() {
    if (Network::LocalPlayer()->Property<bool>("Disconnected") == true) {
        StartRoutine(ShowDisconnectionWindowAfterDelay());
        // Cleared so that the next start does not report the same disconnection again.
        Network::LocalPlayer()->SetProperty("Disconnected", false);
    }
}

Routine DisconnectionController::ShowDisconnectionWindowAfterDelay() {
    co_await Seconds(2 * Time::FixedStep); // The menu's windows have to open and subscribe first.
    OnDisconnection();
}

} // namespace Halvesk
