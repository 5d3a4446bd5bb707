/*
 * Measures generated sounds instead of comparing them with recordings. One helper reads the
 * strength of a single frequency, which shows whether generators are in tune and whether filters
 * pass the right band; clips are checked for length, peak and a silent last sample.
 */
#include "content/sounds/Synth.h"

#include <cmath>
#include <complex>
#include <gmock/gmock.h>
#include <numbers>

namespace Halvesk {
namespace {

using Synth::Sound;

/// The amplitude of one frequency in a sound.
float AmplitudeAt(const Sound& sound, double frequency) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const double angle = 2 * std::numbers::pi * frequency * static_cast<double>(i) / AudioSampleRate;
        sum += std::polar(1.0, angle) * static_cast<double>(sound.samples[i]);
    }
    // Scaled so that a sine of amplitude 1 over whole cycles reads 1, as 100 Hz does in 0.2 s with
    // its 20 cycles.
    return static_cast<float>(2 * std::abs(sum) / static_cast<double>(sound.samples.size()));
}

TEST(SynthTest, EveryPitchedGeneratorIsInTune) {
    EXPECT_NEAR(Synth::Pitch("C4"), 261.63f, 0.01f);
    EXPECT_FLOAT_EQ(Synth::Pitch("A#2"), Synth::Pitch("Bb2"));
    const float pitch = Synth::Pitch("A4");
    for (const Sound& sound : {Synth::Tone(Synth::Wave::Square, 0.5f, pitch), Synth::Pluck(1, pitch),
                               Synth::Strike(Synth::Body::Metal, 1, pitch), Synth::Voice(0.5f, pitch)}) {
        // 427 and 453 lie about a quarter tone below and above 440.
        EXPECT_GT(AmplitudeAt(sound, 440), 3 * std::max(AmplitudeAt(sound, 427), AmplitudeAt(sound, 453)));
    }
}

TEST(SynthTest, FiltersKeepTheirOwnBand) {
    const Sound both = Synth::Tone(Synth::Wave::Sine, 0.2f, 100).Add(Synth::Tone(Synth::Wave::Sine, 0.2f, 8000));
    // Each filter gets its own copy, so both start from the same mix.
    const Sound low = Sound(both).LowPass(900);
    const Sound high = Sound(both).HighPass(900);
    EXPECT_NEAR(AmplitudeAt(low, 100), 1, 0.03f);
    EXPECT_LT(AmplitudeAt(low, 8000), 0.02f);
    EXPECT_NEAR(AmplitudeAt(high, 8000), 1, 0.03f);
    EXPECT_LT(AmplitudeAt(high, 100), 0.02f);
}

TEST(SynthTest, AClipHasItsStatedLengthAndEndsWithoutAClick) {
    // One source is shorter than the half second asked for and one longer; both must give exactly
    // that length.
    for (const float made : {0.31f, 2.0f}) {
        const AudioClipRef clip = Synth::Clip("Hum", 0.5f, [made] { return Synth::Noise(made).Gain(7); });
        ASSERT_EQ(clip->Samples().size(), AudioSampleRate / 2u);
        EXPECT_NEAR(FromSixteenBits(std::ranges::max(clip->Samples())), 0.9f, 0.01f);
        EXPECT_EQ(clip->Samples().back(), 0);
    }
}

} // namespace
} // namespace Halvesk
