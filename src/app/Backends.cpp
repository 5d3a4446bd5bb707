#include "app/Backends.h"

#include "app/RoomServers.h"
#include "backends/opus/OpusVoiceCodec.h"
#include "platform/network/NetworkRuntime.h"
#include "platform/scene/Scenes.h"

namespace Halvesk {

Backends::Backends(const Options& options) {
    UseRoomServers(ServerAddress::Parse(options.server), options.packetLoss);
    VoiceCodec::Create = CreateOpusVoiceCodec;
}

Backends::~Backends() {
    Scenes::Clear();
    NetworkRuntime::Reset();
}

} // namespace Halvesk
