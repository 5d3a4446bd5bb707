#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Halvesk {

/// A queue of one-channel samples at `AudioSampleRate` that arrive while they are played, such as a player's voice.
/// When it is full the oldest samples are dropped, so the delay is bounded. For the main thread only.
class AudioStream {
public:
    explicit AudioStream(float capacityInSeconds = 0.5f);

    void Write(std::span<const float> samples);
    /// Fills as much of `samples` as it can and returns how many that was.
    std::size_t Read(std::span<float> samples);
    std::size_t Available() const { return count; }
    void Clear() { count = 0; }

private:
    std::vector<float> ring;
    std::size_t first = 0;
    std::size_t count = 0;
};

} // namespace Halvesk
