/*
 * Makes a clip's samples on first use, keeps them as 16-bit integers, and converts single samples
 * both ways.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Halvesk {

AudioClip::AudioClip(std::string name, float length, int channels, Recipe recipe)
    : name(std::move(name)), length(length), channels(channels), recipe(std::move(recipe)) {}

std::span<const std::int16_t> AudioClip::Samples() const {
    // Other threads wait here until the samples are complete. If the recipe throws, the next call
    // tries again.
    std::call_once(rendered, [this] {
        std::vector<float> made = recipe();
        // Rounds before multiplying, so every channel has equally many samples.
        made.resize(static_cast<std::size_t>(std::lround(length * AudioSampleRate) * channels));
        samples.resize(made.size());
        std::transform(made.begin(), made.end(), samples.begin(), ToSixteenBits);
    });
    return samples;
}

std::int16_t ToSixteenBits(float sample) {
    // Scaling by 32767 on both sides turns -1 into -32767, which converts back to exactly -1.
    return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max());
}

float FromSixteenBits(std::int16_t sample) {
    return static_cast<float>(sample) / std::numeric_limits<std::int16_t>::max();
}

} // namespace Halvesk
