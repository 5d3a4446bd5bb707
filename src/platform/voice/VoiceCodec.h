#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/network/protocol/Bytes.h"

#include <array>
#include <memory>

namespace Halvesk {

/// 20 ms of one channel.
using VoiceFrame = std::array<float, AudioSampleRate / 50>;

/// Compresses or expands one voice, frame after frame.
class VoiceCodec {
public:
    using Factory = std::unique_ptr<VoiceCodec> (*)();

    /// Set by the application.
    static inline Factory Create = nullptr;

    virtual ~VoiceCodec() = default;

    /// The result lasts until the next call; it is empty on failure.
    virtual ByteSpan Encode(const VoiceFrame& frame) = 0;
    /// For no bytes it guesses at a lost frame; bytes that it cannot read give silence.
    virtual void Decode(ByteSpan bytes, VoiceFrame& frame) = 0;
};

} // namespace Halvesk
