#pragma once

#include "platform/audio/AudioClip.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

/// What the synthesiser's generators and effects have in common.
namespace Halvesk::Synth {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr float SampleTime = 1.0f / AudioSampleRate;

inline std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(std::fmax(seconds, 0.0f) * AudioSampleRate));
}

inline float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) * SampleTime;
}

/// The factor that, applied `every` so many seconds, leaves a thousandth after `seconds`.
inline float DecayFactor(float seconds, float every = SampleTime) {
    return std::pow(0.001f, every / seconds);
}

/// Random numbers that are the same on every machine and belong to one sound alone.
class Dice {
public:
    explicit Dice(int seed) : state((static_cast<std::uint32_t>(seed) + 1) * 2654435761u | 1u) {}

    /// In -1..1.
    float Signed() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(static_cast<std::int32_t>(state)) / 2147483648.0f;
    }
    /// In 0..1.
    float Unit() { return 0.5f + 0.5f * Signed(); }

private:
    std::uint32_t state;
};

/// A smooth random signal in -1..1 that heads for a new value `rate` times a second.
class Wander {
public:
    Wander(float rate, int seed) : dice(seed), step(rate * SampleTime), from(dice.Signed()), to(dice.Signed()) {}

    float Next() {
        progress += step;
        if (progress >= 1) {
            progress -= 1;
            from = to;
            to = dice.Signed();
        }
        return from + (to - from) * progress * progress * (3 - 2 * progress);
    }

private:
    Dice dice;
    float step;
    float from;
    float to;
    float progress = 0;
};

} // namespace Halvesk::Synth
