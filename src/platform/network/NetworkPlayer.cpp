/*
 * Tells whether a player is the local one or the master by comparing addresses with the Network's
 * current answers, and hands property changes to the session, whose verdict it returns.
 */
#include "platform/network/NetworkPlayer.h"

#include "platform/network/client/NetworkClient.h"

#include <fmt/core.h>

namespace Halvesk {

bool NetworkPlayer::IsLocal() const {
    return this == Network::LocalPlayer();
}

bool NetworkPlayer::IsMaster() const {
    return this == Network::Master();
}

bool NetworkPlayer::SetProperties(const Properties& changes) {
    return NetworkClient::Instance().session.SetProperties(*this, changes);
}

std::string NetworkPlayer::Describe() const {
    return fmt::format("#{} {}", actorNumber, nickname);
}

} // namespace Halvesk
