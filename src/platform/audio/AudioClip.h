#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace Halvesk {

/// Samples a second of every clip, stream and microphone.
constexpr int AudioSampleRate = 48000;

/// A sound whose length is known at once and whose samples are made only when somebody is there to hear them.
class AudioClip {
public:
    /// Makes the samples, -1..1, with the channels interleaved. May run on any thread, so it must not touch the game.
    using Recipe = std::function<std::vector<float>()>;

    /// `length` is in seconds; the recipe's result is cut or padded to it. Only one-channel clips have a direction.
    AudioClip(std::string name, float length, int channels, Recipe recipe);

    const std::string& Name() const { return name; }
    float Length() const { return length; }
    int Channels() const { return channels; }

    /// Runs the recipe on the first call. Safe from any thread.
    std::span<const std::int16_t> Samples() const;

private:
    std::string name;
    float length;
    int channels;
    Recipe recipe;
    mutable std::once_flag rendered;
    mutable std::vector<std::int16_t> samples;
};

/// Clips are immutable and shared.
using AudioClipRef = std::shared_ptr<const AudioClip>;
using AudioClips = std::vector<AudioClipRef>;

/// Converts a sample of -1..1, clamping what lies outside.
std::int16_t ToSixteenBits(float sample);
float FromSixteenBits(std::int16_t sample);

} // namespace Halvesk
