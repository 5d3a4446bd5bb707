#pragma once

#include "platform/scene/Component.h"
#include "platform/voice/VoiceCodec.h"

namespace Halvesk {

/// Sends the microphone to the room, while it records, may transmit and, if asked to check, hears a voice.
class VoiceRecorder : public Component {
public:
    bool isTransmitEnabled = false;
    bool usesVoiceDetection = false;
    /// The root mean square, in 0..1, from which a frame counts as voice.
    float detectionThreshold = 0.01f;

    /// Opens or closes the microphone. Being disabled ends the recording.
    void SetRecording(bool recording);
    bool IsRecording() const { return codec != nullptr; }
    /// Whether the last frame was sent.
    bool IsCurrentlyTransmitting() const { return isTransmitting; }

private:
    void Disabled() override { SetRecording(false); }

    void Record(std::span<const float> samples);
    void FinishFrame();

    std::unique_ptr<VoiceCodec> codec;
    VoiceFrame frame{};
    std::size_t filled = 0;
    int framesUntilSilence = 0;
    bool isTransmitting = false;
};

} // namespace Halvesk
