/*
 * Passes the samples of the current input to a meter and, while recording, to the handlers of
 * `OnSamples`. Recording and metering are separate wishes that share one device: `Poll` captures
 * while either stands, and the setter that withdraws the last of them closes it. A recording takes
 * the device's place through the same `SetInput`, so the rest does not tell them apart.
 */
#include "platform/audio/Microphone.h"

#include "platform/audio/WavFile.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Halvesk {
namespace {

/// Samples that play over and over at the pace of the frames.
class RecordedInput final : public AudioInput {
public:
    explicit RecordedInput(std::vector<float> recording) : recording(std::move(recording)) {}

    bool IsConnected() const override { return true; }
    void Close() override {}

    void Capture(float seconds, std::vector<float>& samples) override {
        // The fraction of a sample left over is carried into the next frame, or the recording
        // would fall behind: frames worth 100.5 samples give 100, then 101.
        for (owed += static_cast<double>(seconds) * AudioSampleRate; owed >= 1; --owed) {
            samples.push_back(recording.empty() ? 0 : recording[next++ % recording.size()]);
        }
    }

private:
    std::vector<float> recording;
    std::size_t next = 0;
    double owed = 0;
};

struct MicrophoneState {
    std::unique_ptr<AudioInput> input;
    bool isRecording = false;
    bool isMetering = false;
    std::vector<float> captured;
    /// The amplitudes of the last tenth of a second.
    std::array<float, AudioSampleRate / 10> meter{};
    std::size_t nextInMeter = 0;
    float level = 0;
    float peak = 0;
} microphone;

void Meter(std::span<const float> samples) {
    for (const float sample : samples) {
        // The meter is a ring whose oldest amplitudes are overwritten. Mean and maximum do not
        // depend on the order, so `ClearMeter` can leave the index where it is.
        microphone.meter[microphone.nextInMeter++ % microphone.meter.size()] = std::abs(sample);
    }
    float sum = 0;
    microphone.peak = 0;
    for (const float amplitude : microphone.meter) {
        sum += amplitude;
        microphone.peak = std::max(microphone.peak, amplitude);
    }
    // Divides by the whole window even while it fills: after a clear, half a window of amplitude
    // 0.2 reads as 0.1.
    microphone.level = sum / static_cast<float>(microphone.meter.size());
}

void ClearMeter() {
    microphone.meter.fill(0);
    microphone.level = microphone.peak = 0;
}

bool IsOpen() {
    return microphone.isRecording || microphone.isMetering;
}

/// Closes the device once nothing needs it any more.
void CloseUnlessNeeded(bool wasOpen) {
    // To go from recording to metering without closing the device, set the new wish before
    // withdrawing the old one.
    if (wasOpen && !IsOpen() && microphone.input) {
        microphone.input->Close();
        ClearMeter();
    }
}

} // namespace

bool Microphone::IsConnected() {
    return microphone.input && microphone.input->IsConnected();
}

void Microphone::SetRecording(bool recording) {
    const bool wasOpen = IsOpen();
    microphone.isRecording = recording;
    CloseUnlessNeeded(wasOpen);
}

void Microphone::SetMetering(bool metering) {
    const bool wasOpen = IsOpen();
    microphone.isMetering = metering;
    CloseUnlessNeeded(wasOpen);
}

bool Microphone::IsRecording() {
    return microphone.isRecording;
}

float Microphone::Level() {
    return microphone.level;
}

float Microphone::Peak() {
    return microphone.peak;
}

bool Microphone::FeedFromFile(const std::filesystem::path& path) {
    std::optional<std::vector<float>> samples = ReadWavFile(path);
    // A file that cannot be read leaves the present input in place.
    if (samples) {
        Feed(std::move(*samples));
    }
    return samples.has_value();
}

void Microphone::Feed(std::vector<float> samples) {
    SetInput(std::make_unique<RecordedInput>(std::move(samples)));
}

void Microphone::SetInput(std::unique_ptr<AudioInput> input) {
    // This destroys the previous input. Both wishes stand, so a running recording goes on from the
    // new input at the next `Poll`.
    microphone.input = std::move(input);
    ClearMeter();
}

void Microphone::Poll(float seconds) {
    if (!IsOpen() || !microphone.input) {
        return;
    }
    // `Capture` appends, so the last frame's samples must go first; the vector keeps its memory.
    microphone.captured.clear();
    microphone.input->Capture(seconds, microphone.captured);
    if (!microphone.captured.empty()) {
        // Metered before the event, so that a handler that asks for `Level` or `Peak` gets values
        // that include these samples.
        Meter(microphone.captured);
        if (microphone.isRecording) {
            OnSamples(microphone.captured);
        }
    }
}

} // namespace Halvesk
