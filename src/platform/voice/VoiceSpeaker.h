#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/voice/JitterBuffer.h"
#include "platform/voice/VoiceCodec.h"

namespace Halvesk {

class AudioSource;

namespace Wire {
struct Voice;
}

/// Plays the voice of its view's owner through an audio source.
class VoiceSpeaker : public NetworkedComponent {
public:
    /// Set by the template. Its mute, volume and mixer group are left to the game.
    Ref<AudioSource> source;

private:
    void Enabled() override;
    void Update() override;
    void Disabled() override;

    void Hear(const Wire::Voice& voice);

    JitterBuffer buffer;
    /// From the first frame on.
    std::unique_ptr<VoiceCodec> codec;
};

} // namespace Halvesk
