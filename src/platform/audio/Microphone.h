#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/scene/Event.h"

#include <filesystem>
#include <span>

namespace Halvesk {

/// The local player's microphone. Without one it is silent.
class Microphone {
public:
    /// Once a frame while recording: the new one-channel samples, at `AudioSampleRate`.
    static inline Event<std::span<const float>> OnSamples;

    static bool IsConnected();
    /// The device is open only while recording. Recording sends nothing anywhere; it feeds the meter and the event.
    static void SetRecording(bool recording);
    static bool IsRecording();
    /// Keeps the device open and the meter running without recording: for what listens to the player's breath.
    static void SetMetering(bool metering);
    /// The mean and the largest amplitude, 0..1, of the last tenth of a second; 0 while neither recording nor metering.
    static float Level();
    static float Peak();

    /// Lets a 16-bit WAV file speak in place of the device, over and over, and says whether it could be read.
    static bool FeedFromFile(const std::filesystem::path& path);
    /// The same for samples.
    static void Feed(std::vector<float> samples);
    /// The device; none to do without.
    static void SetInput(std::unique_ptr<AudioInput> input);

    /// The frame's step.
    static void Poll(float seconds);
};

} // namespace Halvesk
