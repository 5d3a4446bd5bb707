/*
 * Queues the voice frames that arrive for its view's owner and, on each update, decodes them into
 * the source's stream. The codec doubles as the sign that playback is set up: the first accepted
 * frame makes it together with the stream, and disabling drops it along with the queued frames.
 */
#include "platform/voice/VoiceSpeaker.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioStream.h"
#include "platform/network/client/NetworkClient.h"
#include "platform/voice/VoiceClient.h"

namespace Halvesk {

void VoiceSpeaker::Enabled() {
    WhileEnabled(NetworkClient::OnVoice, &VoiceSpeaker::Hear);
}

void VoiceSpeaker::Update() {
    VoiceFrame frame;
    // The output sets the pace: frames leave the buffer only as fast as it takes samples.
    while (codec && source->stream->Available() < 2 * frame.size()) {
        const std::optional<ByteSpan> bytes = buffer.Pop();
        if (!bytes) {
            break;
        }
        codec->Decode(*bytes, frame);
        source->stream->Write(frame);
    }
}

void VoiceSpeaker::Disabled() {
    buffer.Clear();
    codec.reset();
}

void VoiceSpeaker::Hear(const Wire::Voice& voice) {
    if (voice.stamp.actor != View()->OwnerActorNumber() || !VoiceClient::IsConnected() || !VoiceCodec::Create) {
        return;
    }
    // Update writes to the stream whenever a codec exists, so the two are made together.
    if (!codec) {
        codec = VoiceCodec::Create();
        source->stream = std::make_shared<AudioStream>();
        source->Play();
    }
    buffer.Push(voice.sequence, voice.frame);
}

} // namespace Halvesk
