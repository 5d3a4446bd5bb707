/*
 * Shapes sounds that already exist: filters, loudness changes, distortion, echoes and joins for
 * looping. Nearly all of it runs in one pass over the samples, in place, and carries a little
 * state from each sample to the next. Envelopes are read at a sample's time from the start of the
 * sound, so an operation that changes the length or start affects what later ones see. Reverb is
 * built from the two echo helpers and mixed in with Add.
 */
#include "content/sounds/Synth.h"
#include "content/sounds/SynthParts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Halvesk::Synth {

namespace {

/// Envelopes that steer a filter are read once in so many samples.
constexpr std::size_t SteeringInterval = 32;

struct FilterMix {
    float low = 0;
    float band = 0;
    float high = 0;
};

/// A state-variable filter, which stays stable however fast its frequency moves.
void Filter(std::vector<float>& samples, const Envelope& frequency, float resonance, FilterMix mix) {
    const float damping = 1 / resonance;
    float bandState = 0;
    float lowState = 0;
    for (std::size_t start = 0; start < samples.size(); start += SteeringInterval) {
        // Cycles per sample. The tangent below grows without bound towards 0.5, so the frequency
        // is held under that.
        const float cycles = std::clamp(frequency.At(TimeOf(start)) * SampleTime, 0.0001f, 0.45f);
        const float tuning = std::tan(cycles * FullTurn / 2);
        const float scale = 1 / (1 + tuning * (tuning + damping));
        for (float& sample : std::span(samples).subspan(start, std::min(SteeringInterval, samples.size() - start))) {
            const float high = (sample - (tuning + damping) * bandState - lowState) * scale;
            const float band = tuning * high + bandState;
            const float low = tuning * band + lowState;
            // Both states carry over between blocks, so a new tuning bends the sound without a
            // click.
            bandState = tuning * high + band;
            lowState = tuning * band + low;
            // The band output peaks at `resonance` times the input; multiplying by the damping
            // brings that back to 1, so a sharper band is not a louder one.
            sample = mix.low * low + mix.band * band * damping + mix.high * high;
        }
    }
}

/// Adds to `hall` the echoes between two walls `delay` samples apart, each duller than the last.
void AddEchoes(const std::vector<float>& dry, std::size_t delay, float seconds, std::vector<float>& hall) {
    constexpr float WallBrightness = 0.55f;
    // Applied once per trip along the line, so it is worked out for the line's own delay. Lines of
    // different lengths then die away together.
    const float feedback = DecayFactor(seconds, TimeOf(delay));
    // The energies of the echoes add up to 1 / (1 - feedback²). This level cancels that, so that
    // short and long delays weigh about the same.
    const float level = std::sqrt(1 - feedback * feedback);
    std::vector<float> line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        // The slot still holds what was written `delay` samples ago, so it must be read before it
        // is overwritten.
        float& slot = line[i % delay];
        hall[i] += slot * level;
        dulled += (slot - dulled) * WallBrightness;
        slot = dry[i] + dulled * feedback;
    }
}

/// Smears every click into a burst without colouring the sound.
void Diffuse(std::vector<float>& samples, std::size_t delay) {
    constexpr float feedback = 0.6f;
    std::vector<float> line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& slot = line[i % delay];
        // An all-pass filter: the same factor feeds back here and is subtracted below, which
        // leaves every frequency as strong as before and only shifts it in time.
        const float fed = samples[i] + slot * feedback;
        samples[i] = slot - fed * feedback;
        slot = fed;
    }
}

} // namespace

float Envelope::At(float time) const {
    // Needs at least one point, with times in ascending order. Starting at the first point makes
    // the span 0 for earlier times, which yields its value. For {{0, 400}, {1, 90}}, time 0.5
    // gives 400 - 310 * 0.5 = 245. Of two points at the same time, the later one holds from that
    // time on, which makes a step.
    const Point* before = points.data();
    for (const Point& point : points) {
        if (time < point.time) {
            const float span = point.time - before->time;
            return span > 0 ? before->value + (point.value - before->value) * (time - before->time) / span
                            : point.value;
        }
        before = &point;
    }
    return before->value;
}

Sound::Sound(float seconds) : samples(SampleCount(seconds)) {}

float Sound::Length() const {
    return TimeOf(samples.size());
}

float Sound::Peak() const {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

Sound& Sound::Add(const Sound& other, float at, float gain) {
    const std::size_t start = SampleCount(at);
    const std::size_t count = other.samples.size();
    samples.resize(std::max(samples.size(), start + count));
    for (std::size_t i = 0; i < count; ++i) {
        samples[start + i] += other.samples[i] * gain;
    }
    return *this;
}

Sound& Sound::Gain(const Envelope& gain) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= gain.At(TimeOf(i));
    }
    return *this;
}

Sound& Sound::Decay(float seconds) {
    constexpr float Inaudible = 1e-6f;
    const float factor = DecayFactor(seconds);
    float level = 1;
    for (float& sample : samples) {
        sample *= level;
        // Becomes exactly 0 once inaudible, since multiplying on would lead to tiny numbers that
        // are slow to compute with.
        level = level > Inaudible ? level * factor : 0;
    }
    return *this;
}

Sound& Sound::Fade(float in, float out) {
    const std::size_t inCount = std::min(SampleCount(in), samples.size());
    const std::size_t outCount = std::min(SampleCount(out), samples.size());
    for (std::size_t i = 0; i < inCount; ++i) {
        // A fade of 0 visits no samples, so nothing is divided by 0. A fade longer than the sound
        // is broken off, not squeezed: 0.2 seconds on a sound of 0.1 gets only halfway.
        samples[i] *= TimeOf(i) / in;
    }
    for (std::size_t i = 0; i < outCount; ++i) {
        samples[samples.size() - 1 - i] *= TimeOf(i) / out;
    }
    return *this;
}

Sound& Sound::Normalize(float peak) {
    const float present = Peak();
    return present > 0 ? Gain(peak / present) : *this;
}

Sound& Sound::LowPass(const Envelope& frequency, float resonance) {
    Filter(samples, frequency, resonance, {.low = 1});
    return *this;
}

Sound& Sound::HighPass(const Envelope& frequency, float resonance) {
    Filter(samples, frequency, resonance, {.high = 1});
    return *this;
}

Sound& Sound::BandPass(const Envelope& frequency, float resonance) {
    Filter(samples, frequency, resonance, {.band = 1});
    return *this;
}

Sound& Sound::Drive(float amount) {
    // Keeps a sample of 1 at 1, while quieter ones are lifted: at an amount of 3, 0.5 becomes
    // about 0.91. The amount must not be 0.
    const float makeUp = 1 / std::tanh(amount);
    for (float& sample : samples) {
        sample = std::tanh(sample * amount) * makeUp;
    }
    return *this;
}

Sound& Sound::Tremolo(const Envelope& rate, float depth) {
    float phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= 1 - depth * (0.5f - 0.5f * std::cos(phase * FullTurn));
        // Adding up the phase, rather than multiplying rate by time, keeps the pulse smooth while
        // the rate changes.
        phase = std::fmod(phase + rate.At(TimeOf(i)) * SampleTime, 1.0f);
    }
    return *this;
}

Sound& Sound::Flutter(float rate, float depth, int seed) {
    Wander wander(rate, seed);
    for (float& sample : samples) {
        sample *= 1 - depth * (0.5f + 0.5f * wander.Next());
    }
    return *this;
}

Sound& Sound::Reverb(float seconds, float wet, int seed) {
    constexpr std::array<std::size_t, 7> WallDelays = {1427, 1621, 1861, 2053, 2311, 2579, 2903};
    constexpr std::array<std::size_t, 3> DiffusionDelays = {149, 379, 601};
    // Eight halls in all: seeds 3, -3 and 11 each lengthen every delay by 111 samples.
    const auto stretch = static_cast<std::size_t>(std::abs(seed) % 8) * 37;

    // Grows first, so that the echoes have silence to ring out in. The hall must be as long, as
    // AddEchoes writes one sample there for each one here.
    samples.resize(samples.size() + SampleCount(seconds));
    Sound hall;
    hall.samples.resize(samples.size());
    for (const std::size_t delay : WallDelays) {
        AddEchoes(samples, delay + stretch, seconds, hall.samples);
    }
    for (const std::size_t delay : DiffusionDelays) {
        Diffuse(hall.samples, delay + stretch);
    }
    return Add(hall, 0, wet / std::sqrt(static_cast<float>(WallDelays.size())));
}

Sound& Sound::Loop(float seconds) {
    // At most half, so that the end being blended in never overlaps the start being changed.
    const std::size_t overlap = std::min(SampleCount(seconds), samples.size() / 2);
    const std::size_t kept = samples.size() - overlap;
    for (std::size_t i = 0; i < overlap; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(overlap);
        // Square roots keep the loudness level through the blend: halfway, both shares are 0.71.
        // The first sample is wholly the one that followed the last kept sample, which hides the
        // seam.
        samples[i] = samples[i] * std::sqrt(share) + samples[kept + i] * std::sqrt(1 - share);
    }
    samples.resize(kept);
    return *this;
}

Sound& Sound::Wrap(float seconds) {
    const std::size_t kept = std::max<std::size_t>(SampleCount(seconds), 1);
    for (std::size_t i = kept; i < samples.size(); ++i) {
        // With 2 seconds kept, a note at 4.5 lands at 0.5.
        samples[i % kept] += samples[i];
    }
    samples.resize(kept);
    return *this;
}

} // namespace Halvesk::Synth
