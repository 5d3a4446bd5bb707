/*
 * Sends voice frames into the room that Connect remembered, while the network is still in a room.
 */
#include "platform/voice/VoiceClient.h"

#include "platform/network/client/NetworkClient.h"

namespace Halvesk {
namespace {

/// It empties when that room is left.
Ref<NetworkRoom> voiceRoom;
// Shared by all rooms and raised only for frames handed to the link, so a pause in sending leaves
// no gap that looks like loss.
int nextVoiceSequence = 0;

} // namespace

void VoiceClient::Connect() {
    voiceRoom = Network::IsOffline() ? nullptr : Network::CurrentRoom();
}

bool VoiceClient::IsConnected() {
    return voiceRoom && Network::State() == NetworkState::InRoom;
}

void VoiceClient::Send(ByteSpan frame) {
    if (IsConnected()) {
        NetworkClient::Instance().session.link.SendUnreliably(
            Wire::Voice{.sequence = nextVoiceSequence++, .frame = frame});
    }
}

void VoiceClient::Enabled() {
    WhileEnabled(Network::OnJoinedRoom, [this] {
        if (autoConnectAndJoin) {
            Connect();
        }
    });
}

} // namespace Halvesk
