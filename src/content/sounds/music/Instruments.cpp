/*
 * Builds one synthesised note from a pitch and a held length. The functions share the Instrument
 * signature, so a Score can call any of them through one pointer type; the drums and the bell take
 * the held length only to fit it. Horn, strings and cellos shape the same detuned pair with their
 * own filter and fade.
 */
#include "content/sounds/music/Instruments.h"

namespace Halvesk {
namespace {

/// Two players who are never quite in tune with each other.
Synth::Sound SawPair(float frequency, float seconds, float detuning) {
    // At 440 Hz and a detuning of 0.003 the two run at 441.32 and 438.68 Hz and beat against each
    // other about 2.6 times a second.
    return Synth::Tone(Synth::Wave::Saw, seconds, frequency * (1 + detuning))
        .Add(Synth::Tone(Synth::Wave::Saw, seconds, frequency * (1 - detuning)), 0.003f, 0.6f);
}

} // namespace

Synth::Sound Instruments::Lute(float frequency, float seconds) {
    // The string rings 1.4 s past its held time, so the notes of a picked figure overlap.
    const float ringing = 1.4f + seconds;
    return Synth::Pluck(ringing, frequency, 0.45f)
        .Add(Synth::Pluck(ringing, frequency * 1.002f, 0.3f, 1), 0.004f, 0.4f);
}

Synth::Sound Instruments::Flute(float frequency, float seconds) {
    const float length = seconds + 0.06f;
    return Synth::Tone(Synth::Wave::Triangle, length, frequency, 0.004f)
        .Add(Synth::Tone(Synth::Wave::Sine, length, frequency * 2, 0.004f), 0, 0.14f)
        .Add(Synth::Noise(length).BandPass(frequency * 2, 4).Gain({{0, 0.7f}, {0.08f, 0.2f}}))
        .Gain({{0, 0}, {0.05f, 0.85f}, {length * 0.6f, 1}})
        .Fade(0, 0.14f);
}

Synth::Sound Instruments::Horn(float frequency, float seconds) {
    const float length = seconds + 0.08f;
    return SawPair(frequency, length, 0.0015f)
        .LowPass({{0, frequency}, {0.09f, frequency * 3.6f}, {length, frequency * 2.2f}}, 0.9f)
        .Fade(0.04f, 0.14f);
}

Synth::Sound Instruments::Strings(float frequency, float seconds) {
    // The extra 0.6 s lets a chord die away under the slow swell of the next one.
    return SawPair(frequency, seconds + 0.6f, 0.003f).LowPass(500 + frequency * 2).Fade(0.5f, 0.7f);
}

Synth::Sound Instruments::Cellos(float frequency, float seconds) {
    return SawPair(frequency, seconds, 0.004f).LowPass({{0, 1300}, {seconds, 350}}).Fade(0.015f, seconds * 0.6f);
}

Synth::Sound Instruments::Bell(float frequency, float /*seconds*/) {
    return Synth::Strike(Synth::Body::Bell, 6, frequency);
}

Synth::Sound Instruments::WarDrum(float frequency, float /*seconds*/) {
    // The pitch drops as the skin is hit: a 70 Hz drum starts at 119 Hz and settles within 0.05 s.
    return Synth::Tone(Synth::Wave::Sine, 0.8f, {{0, frequency * 1.7f}, {0.05f, frequency}})
        .Decay(0.8f)
        .Add(Synth::Strike(Synth::Body::Drum, 0.45f, frequency * 2), 0, 0.5f)
        .Add(Synth::Noise(0.08f).LowPass(1100).Decay(0.08f), 0, 0.9f);
}

Synth::Sound Instruments::Tabor(float frequency, float /*seconds*/) {
    return Synth::Strike(Synth::Body::Drum, 0.16f, frequency).Add(Synth::Noise(0.2f).BandPass(2600, 0.8f).Decay(0.2f));
}

} // namespace Halvesk
