#pragma once

#include "platform/voice/VoiceCodec.h"

namespace Halvesk {

/// Speech at 24 kbit/s.
std::unique_ptr<VoiceCodec> CreateOpusVoiceCodec();

} // namespace Halvesk
