/*
 * Passes each change of the room to the client's session instead of writing the options held here,
 * which the session can reach as a friend of the class. The player count is not stored but taken
 * from the Network's list at every call.
 */
#include "platform/network/NetworkRoom.h"

#include "platform/network/client/NetworkClient.h"

namespace Halvesk {

int NetworkRoom::PlayerCount() const {
    return static_cast<int>(Network::Players().size());
}

void NetworkRoom::SetOpen(bool isOpen) {
    NetworkClient::Instance().session.SetRoomOption({Wire::SetRoomOption::Option::IsOpen, isOpen});
}

void NetworkRoom::SetVisible(bool isVisible) {
    NetworkClient::Instance().session.SetRoomOption({Wire::SetRoomOption::Option::IsVisible, isVisible});
}

void NetworkRoom::SetMaxPlayers(std::uint8_t maxPlayers) {
    NetworkClient::Instance().session.SetRoomOption({Wire::SetRoomOption::Option::MaxPlayers, maxPlayers});
}

bool NetworkRoom::SetProperties(const Properties& changes) {
    return NetworkClient::Instance().session.SetRoomProperties(changes);
}

} // namespace Halvesk
