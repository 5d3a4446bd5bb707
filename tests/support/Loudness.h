#pragma once

#include <cmath>
#include <cstdint>
#include <span>

namespace Halvesk {

/// How loud one channel of a stereo recording is, where 1 is full scale.
struct Loudness {
    float peak = 0;
    /// The root of the mean square.
    float mean = 0;

    explicit Loudness(std::span<const std::int16_t> stereo, std::size_t channel = 0) {
        double sum = 0;
        for (std::size_t i = channel; i < stereo.size(); i += 2) {
            const float sample = static_cast<float>(stereo[i]) / 32768;
            peak = std::fmax(peak, std::abs(sample));
            sum += sample * sample;
        }
        mean = static_cast<float>(std::sqrt(2 * sum / static_cast<double>(stereo.size())));
    }
};

} // namespace Halvesk
