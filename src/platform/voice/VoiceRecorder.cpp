/*
 * Cuts the microphone's samples into frames of fixed size, decides for each whether it is to be
 * heard, and sends it encoded. The codec exists just while recording, which is how IsRecording
 * knows.
 */
#include "platform/voice/VoiceRecorder.h"

#include "platform/audio/Microphone.h"
#include "platform/voice/VoiceClient.h"

#include <cmath>
#include <numeric>

namespace Halvesk {
namespace {

/// Half a second, so that the pauses between words do not chop a sentence.
constexpr int FramesAfterVoice = 25;

} // namespace

void VoiceRecorder::SetRecording(bool recording) {
    if (recording == IsRecording() || !VoiceCodec::Create) {
        return;
    }
    Microphone::SetRecording(recording);
    if (recording) {
        codec = VoiceCodec::Create();
        Microphone::OnSamples.Add(this, &VoiceRecorder::Record);
    } else {
        codec.reset();
        Microphone::OnSamples.RemoveAll(this);
    }
    // Drops a partial frame, so that old samples do not begin the next recording.
    filled = 0;
    framesUntilSilence = 0;
    isTransmitting = false;
}

void VoiceRecorder::Record(std::span<const float> samples) {
    for (const float sample : samples) {
        // A frame may span several calls; `filled` remembers where it stopped.
        frame[filled++] = sample;
        if (filled == frame.size()) {
            filled = 0;
            FinishFrame();
        }
    }
}

void VoiceRecorder::FinishFrame() {
    const float energy = std::inner_product(frame.begin(), frame.end(), frame.begin(), 0.0f);
    const bool isVoice = std::sqrt(energy / static_cast<float>(frame.size())) >= detectionThreshold;
    // Also counted while sending is off. A voiced frame sets 25, so with detection on the next 24
    // quiet frames are still sent.
    framesUntilSilence = isVoice ? FramesAfterVoice : std::max(framesUntilSilence - 1, 0);
    isTransmitting = isTransmitEnabled && VoiceClient::IsConnected() && (!usesVoiceDetection || framesUntilSilence > 0);
    if (isTransmitting) {
        VoiceClient::Send(codec->Encode(frame));
    }
}

} // namespace Halvesk
