/*
 * Makes sounds from nothing: oscillators, noise, clicks, struck and plucked objects, and voices.
 * Oscillators step a phase from 0 to 1 by the frequency at each sample, so pitches can glide
 * without a break. Struck and plucked sounds are sums of dying sines from Ring, while a voice is
 * one buzz sent through several filters side by side. Randomness comes from seeded generators
 * local to each call.
 */
#include "content/sounds/Synth.h"
#include "content/sounds/SynthParts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Halvesk::Synth {

namespace {

constexpr float VibratoRate = 5.2f;

/// Rounds off a wave's jump at phase 0, which would otherwise alias.
float EdgeSoftening(float phase, float step) {
    if (phase < step) {
        const float after = 1 - phase / step;
        return -after * after;
    }
    if (phase > 1 - step) {
        const float before = 1 - (1 - phase) / step;
        return before * before;
    }
    return 0;
}

float SawAt(float phase, float step) {
    // At phase 0 the bare wave is -1 and the softening -1, which leaves 0, the middle of the jump.
    // `step` is the phase covered by one sample, so just the samples next to the jump are altered.
    return 2 * phase - 1 - EdgeSoftening(phase, step);
}

float WaveAt(Wave wave, float phase, float step) {
    switch (wave) {
    case Wave::Sine: return std::sin(phase * FullTurn);
    // The quarter turn makes it start at 0 and rise, as the sine does: 1 at phase 0.25, -1 at
    // 0.75.
    case Wave::Triangle: return 1 - 4 * std::abs(std::fmod(phase + 0.25f, 1.0f) - 0.5f);
    case Wave::Saw: return SawAt(phase, step);
    // Two saws half a cycle apart cancel each other's slopes and leave 1, then -1, with both edges
    // already softened.
    case Wave::Square: return SawAt(std::fmod(phase + 0.5f, 1.0f), step) - SawAt(phase, step);
    }
    return 0;
}

/// One way in which a struck object rings, relative to its lowest.
struct Overtone {
    float ratio;
    float gain;
    // The share of the whole sound's length after which this overtone has died away. Kept at 1 or
    // below, so that Strike never grows past the length asked for.
    float life;
};

std::array<Overtone, 5> OvertonesOf(Body body) {
    switch (body) {
    case Body::Wood: return {{{1, 1, 1}, {1.87f, .7f, .6f}, {2.93f, .5f, .4f}, {4.6f, .35f, .25f}, {7.1f, .2f, .15f}}};
    case Body::Stone: return {{{1, 1, 1}, {1.43f, .9f, .7f}, {2.31f, .8f, .6f}, {3.7f, .7f, .4f}, {5.9f, .5f, .3f}}};
    case Body::Metal: return {{{1, 1, 1}, {1.52f, .8f, .9f}, {2.76f, .8f, .8f}, {4.07f, .6f, .6f}, {5.4f, .5f, .5f}}};
    // The lowest overtone lies below the given frequency and lasts longest: a bell struck at 440
    // also hums at 220.
    case Body::Bell: return {{{0.5f, .5f, 1}, {1, 1, .8f}, {1.19f, .6f, .6f}, {2, .7f, .45f}, {3.01f, .35f, .25f}}};
    case Body::Glass: return {{{1, 1, 1}, {2.32f, .7f, .7f}, {4.25f, .5f, .5f}, {6.63f, .3f, .3f}, {9.4f, .2f, .2f}}};
    case Body::Drum: break;
    }
    return {{{1, 1, 1}, {1.59f, .45f, .5f}, {2.14f, .3f, .35f}, {2.65f, .2f, .25f}, {3.6f, .12f, .15f}}};
}

/// The three resonances of a man's mouth.
std::array<float, 3> FormantsOf(Vowel vowel) {
    switch (vowel) {
    case Vowel::A: return {730, 1090, 2440};
    case Vowel::E: return {530, 1840, 2480};
    case Vowel::I: return {290, 2250, 3000};
    case Vowel::O: return {500, 840, 2410};
    case Vowel::U: break;
    }
    return {310, 800, 2240};
}

/// The buzz of vocal folds. A growl makes them unsteady and weakens every other beat.
Sound VocalFolds(float seconds, const Envelope& frequency, const Throat& throat) {
    Sound buzz(seconds);
    Wander unsteadiness(25 + 50 * throat.growl, throat.seed);
    // A seed of its own, apart from the one that sways the pitch.
    Dice dice(throat.seed + 1);
    float phase = 0;
    float strength = 1;
    bool weakBeat = false;
    for (std::size_t i = 0; i < buzz.samples.size(); ++i) {
        const float sway = 1 + unsteadiness.Next() * (0.012f + 0.16f * throat.growl);
        const float step = frequency.At(TimeOf(i)) * sway * SampleTime;
        phase += step;
        if (phase >= 1) {
            phase -= 1;
            weakBeat = !weakBeat;
            // Changes only where a cycle begins, so no cycle is broken by a step. At full growl,
            // with rolls from 0 to 1, weak beats keep 0.1 to 0.45 of their strength and the others
            // 0.7 to 1.
            strength = 1 - throat.growl * (weakBeat ? 0.55f + 0.35f * dice.Unit() : 0.3f * dice.Unit());
        }
        // Breath is strongest as a cycle starts and falls to a quarter by its end, so the hiss
        // pulses with the voice instead of lying over it.
        const float air = dice.Signed() * throat.breath * (2 - 1.5f * phase);
        buzz.samples[i] = SawAt(phase, step) * strength * (1 - 0.8f * throat.breath) + air;
    }
    return buzz;
}

} // namespace

Sound Tone(Wave wave, float seconds, const Envelope& frequency, float vibrato) {
    Sound tone(seconds);
    float phase = 0;
    for (std::size_t i = 0; i < tone.samples.size(); ++i) {
        const float sway = vibrato > 0 ? 1 + vibrato * std::sin(TimeOf(i) * VibratoRate * FullTurn) : 1;
        const float step = frequency.At(TimeOf(i)) * sway * SampleTime;
        tone.samples[i] = WaveAt(wave, phase, step);
        phase += step;
        // WaveAt expects a phase from 0 up to 1.
        phase -= std::floor(phase);
    }
    return tone;
}

Sound Noise(float seconds, int seed) {
    Sound noise(seconds);
    Dice dice(seed);
    for (float& sample : noise.samples) {
        sample = dice.Signed();
    }
    return noise;
}

Sound Crackle(float seconds, const Envelope& rate, int seed) {
    const float clickDecay = DecayFactor(0.008f);
    Sound crackle(seconds);
    Dice dice(seed);
    float level = 0;
    for (std::size_t i = 0; i < crackle.samples.size(); ++i) {
        // A chance per sample, which averages `rate` clicks a second.
        if (dice.Unit() < rate.At(TimeOf(i)) * SampleTime) {
            // The cube makes most clicks faint and a few loud: a roll of 0.5 gives 0.21.
            level = 0.1f + 0.9f * std::pow(dice.Unit(), 3.0f);
        }
        crackle.samples[i] = dice.Signed() * level;
        level = level > 0.0001f ? level * clickDecay : 0;
    }
    return crackle;
}

Sound Pluck(float seconds, float frequency, float brightness, int seed) {
    constexpr float PluckingPlace = 0.22f;
    constexpr float HighestOvertone = 7000;
    constexpr int MostOvertones = 24;
    Sound string(seconds);
    Dice dice(seed);
    // Stops at whichever limit comes first: a string at 440 gets 15 overtones, one at 100 gets all
    // 24.
    for (int number = 1; number <= MostOvertones && frequency * static_cast<float>(number) < HighestOvertone;
         ++number) {
        const auto order = static_cast<float>(number);
        // Plucking at 0.22 of the length starves overtones that barely move there, such as the
        // ninth. Brightness slows the fall towards higher ones: the second is scaled by 0.25 at
        // brightness 0, by 0.62 at 1.
        const float strength = std::sin(order * PluckingPlace * FullTurn / 2) * std::pow(order, 1.3f * brightness - 2);
        // Higher overtones die sooner, less so on a bright string: at brightness 0 the second
        // lasts two thirds of the time, at 1 about 0.87.
        const float life = seconds / (1 + (order - 1) * (0.5f - 0.35f * brightness));
        string.Add(Ring(life, frequency * order), 0, strength * (1 + 0.2f * dice.Signed()));
    }
    return string.Fade(0.001f, 0).Normalize();
}

Sound Strike(Body body, float seconds, float frequency) {
    Sound struck(seconds);
    for (const Overtone& overtone : OvertonesOf(body)) {
        struck.Add(Ring(seconds * overtone.life, frequency * overtone.ratio), 0, overtone.gain);
    }
    return struck.Normalize();
}

Sound Ring(float seconds, float frequency) {
    Sound ring(seconds);
    // Half the sample rate or more would be heard as a false, lower pitch, so such an overtone
    // stays silent at full length.
    if (frequency * SampleTime >= 0.5f) {
        return ring;
    }
    // Each sample of a dying sine follows from the two before it.
    const double turn = static_cast<double>(frequency) * FullTurn * SampleTime;
    const double decay = DecayFactor(seconds);
    // With d as decay and w as turn, sample n is dⁿ sin(wn), and the next is 2d cos(w) times this
    // one less d² times the last. That saves a sine per sample. Doubles keep the rounding errors,
    // which feed back, small.
    const double pull = 2 * decay * std::cos(turn);
    double present = 0;
    double next = decay * std::sin(turn);
    for (float& sample : ring.samples) {
        sample = static_cast<float>(present);
        const double after = pull * next - decay * decay * present;
        present = next;
        next = after;
    }
    return ring;
}

Sound Voice(float seconds, const Envelope& frequency, const Throat& throat) {
    constexpr std::array<float, 3> FormantGains = {1, 0.9f, 0.6f};
    constexpr std::array<float, 3> FormantSharpness = {5, 8, 10};
    const Sound buzz = VocalFolds(seconds, frequency, throat);
    // Each filter works on its own copy of the same buzz. This low one adds the body of the voice
    // beneath the vowels.
    Sound voice = Sound(buzz).LowPass(250 / throat.size).Gain(0.2f);
    for (std::size_t i = 0; i < FormantGains.size(); ++i) {
        // A larger throat lowers the resonances but not the pitch: size 2 moves 730 to 365.
        const Envelope mouth = {{0, FormantsOf(throat.from)[i] / throat.size},
                                {seconds, FormantsOf(throat.to)[i] / throat.size}};
        voice.Add(Sound(buzz).BandPass(mouth, FormantSharpness[i]), 0, FormantGains[i]);
    }
    // Normalised before the distortion, so that Drive bites equally hard whatever the filters let
    // through. The fades come last, as distortion would flatten them.
    return voice.Normalize().Drive(1 + 2 * throat.growl).Fade(std::min(0.04f, seconds * 0.15f), seconds * 0.35f);
}

float Pitch(std::string_view note) {
    // A letter's place is its distance in semitones above C, with dots for the black keys. Letters
    // must be capitals.
    constexpr std::string_view scale = "C.D.EF.G.A.B";
    int semitone = static_cast<int>(scale.find(note.front()));
    if (note.size() > 2) {
        semitone += note[1] == '#' ? 1 : -1;
    }
    // The octave is the single last digit. "Bb2" gives 10 - 9 - 24 = -23, about 116.5 hertz.
    const int aboveA4 = semitone - static_cast<int>(scale.find('A')) + 12 * (note.back() - '4');
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

} // namespace Halvesk::Synth
