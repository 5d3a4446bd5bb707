/*
 * Turns frames of mono speech into Opus packets and back. One object holds an encoder and a
 * decoder, and both carry state from frame to frame, so each direction should serve a single
 * stream, in order. Encode returns a view of the codec's own buffer, which the next Encode
 * overwrites.
 */
#include "backends/opus/OpusVoiceCodec.h"

#include "platform/network/protocol/Protocol.h"

#include <opus.h>

#include <algorithm>
#include <new>

namespace Halvesk {
namespace {

constexpr int BitsPerSecond = 24'000;
/// Half of the encoder's greatest effort, to spare the frame.
constexpr int Complexity = 5;
constexpr int FrameSamples = std::tuple_size_v<VoiceFrame>;

class OpusVoiceCodec : public VoiceCodec {
public:
    OpusVoiceCodec() {
        // Creation reports failure only by null here. The pointers are already built, so whichever
        // half succeeded is freed when this throws.
        if (!encoder || !decoder) {
            throw std::bad_alloc();
        }
        opus_encoder_ctl(encoder.get(), OPUS_SET_BITRATE(BitsPerSecond));
        opus_encoder_ctl(encoder.get(), OPUS_SET_COMPLEXITY(Complexity));
    }

    ByteSpan Encode(const VoiceFrame& frame) override {
        const int size = opus_encode_float(encoder.get(), frame.data(), FrameSamples, encoded.data(),
                                           static_cast<opus_int32>(encoded.size()));
        // Opus reports errors as negative sizes; they become an empty packet.
        return ByteSpan(encoded).first(std::max(size, 0));
    }

    void Decode(ByteSpan bytes, VoiceFrame& frame) override {
        const int size = static_cast<int>(bytes.size());
        // A damaged packet, or one of another length, becomes silence instead of leaving part of
        // the frame unwritten.
        if (opus_decode_float(decoder.get(), bytes.data(), size, frame.data(), FrameSamples, 0) != FrameSamples) {
            frame.fill(0);
        }
        // Decoded floats can overshoot: 1.2 becomes 1.
        for (float& sample : frame) {
            sample = std::clamp(sample, -1.0f, 1.0f);
        }
    }

private:
    std::unique_ptr<OpusEncoder, decltype(&opus_encoder_destroy)> encoder{
        opus_encoder_create(AudioSampleRate, 1, OPUS_APPLICATION_VOIP, nullptr), opus_encoder_destroy};
    std::unique_ptr<OpusDecoder, decltype(&opus_decoder_destroy)> decoder{
        opus_decoder_create(AudioSampleRate, 1, nullptr), opus_decoder_destroy};
    std::array<std::uint8_t, Protocol::MaxVoiceFrameSize> encoded{};
};

} // namespace

std::unique_ptr<VoiceCodec> CreateOpusVoiceCodec() {
    return std::make_unique<OpusVoiceCodec>();
}

} // namespace Halvesk
