#pragma once

#include "platform/network/protocol/Bytes.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// Carries voice through the room that the network client is in. Until it is connected, nothing is sent or heard.
class VoiceClient : public Component {
public:
    /// Connects by itself in every online room.
    bool autoConnectAndJoin = false;

    /// For the current online room. It works without a component, too.
    static void Connect();
    static bool IsConnected();
    /// Unreliably, to everybody else in the room.
    static void Send(ByteSpan frame);

private:
    void Enabled() override;
};

} // namespace Halvesk
