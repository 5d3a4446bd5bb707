/*
 * A ring buffer of fixed size: `first` is the oldest sample and `count` the number held, so the
 * next one goes to `first + count`, wrapped around.
 */
#include "platform/audio/AudioStream.h"

#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace Halvesk {

// At least one slot, since the indices are taken modulo the size.
AudioStream::AudioStream(float capacityInSeconds)
    : ring(std::max<std::size_t>(1, static_cast<std::size_t>(capacityInSeconds * AudioSampleRate))) {}

void AudioStream::Write(std::span<const float> samples) {
    for (const float sample : samples) {
        ring[(first + count) % ring.size()] = sample;
        if (count < ring.size()) {
            ++count;
        } else {
            // The new sample has just replaced the oldest. With 4 slots, `first` 1 and `count` 4,
            // it went to 5 % 4 = 1, so slot 2 is now the oldest.
            first = (first + 1) % ring.size();
        }
    }
}

std::size_t AudioStream::Read(std::span<float> samples) {
    const std::size_t taken = std::min(count, samples.size());
    for (float& sample : samples.first(taken)) {
        sample = ring[first];
        first = (first + 1) % ring.size();
    }
    count -= taken;
    return taken;
}

} // namespace Halvesk
