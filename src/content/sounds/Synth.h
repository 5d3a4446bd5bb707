#pragma once

#include "platform/audio/AudioClip.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// The kit from which every sound is made. Times are in seconds and frequencies in hertz.
///
///     const AudioClips& WoodThuds() {
///         static const AudioClips clips = Synth::Variations("WoodThud", 3, 0.4f, [](int take) {
///             Synth::Sound knock = Synth::Strike(Synth::Body::Wood, 0.4f, 170 + 20 * take);
///             return knock.Add(Synth::Noise(0.05f, take).LowPass(2500).Decay(0.05f), 0, 0.6f);
///         });
///         return clips;
///     }
///
/// Recipes run later and on another thread: they use their `take` as a seed and never the game's random numbers.
namespace Halvesk::Synth {

/// A value over time: a constant, or straight lines between points, level before the first and after the last.
/// `{{0, 0}, {0.02f, 1}, {0.5f, 0}}` is a quick swell and a slow fall; `{{0, 400}, {1, 90}}` is a falling pitch.
class Envelope {
public:
    struct Point {
        float time;
        float value;
    };

    Envelope(float constant) : points{{0, constant}} {}
    Envelope(std::initializer_list<Point> points) : points(points) {}

    float At(float time) const;

private:
    std::vector<Point> points;
};

/// One channel of samples. Every operation changes the sound in place and returns it, so they chain.
class Sound {
public:
    /// Silence, to mix other sounds into.
    explicit Sound(float seconds = 0);

    float Length() const;
    float Peak() const;

    /// Mixes `other` in from time `at`, growing this sound if it must.
    Sound& Add(const Sound& other, float at = 0, float gain = 1);
    /// Multiplies by a constant or an envelope.
    Sound& Gain(const Envelope& gain);
    /// Dies away like something struck: to a thousandth in `seconds`.
    Sound& Decay(float seconds);
    /// Fades the start in and the end out, each over so many seconds.
    Sound& Fade(float in, float out);
    /// Scales the loudest sample to `peak`. Filtered noise is faint: normalise it before mixing.
    Sound& Normalize(float peak = 1);

    /// `resonance` 0.7 is flat; 2 to 10 rings at the frequency (whistling wind, a swoosh).
    Sound& LowPass(const Envelope& frequency, float resonance = 0.7f);
    Sound& HighPass(const Envelope& frequency, float resonance = 0.7f);
    Sound& BandPass(const Envelope& frequency, float resonance = 2);
    /// Soft distortion: 1 is gentle, 10 is a roar.
    Sound& Drive(float amount);
    /// Pulses the loudness `rate` times a second; `depth` 1 goes down to silence.
    Sound& Tremolo(const Envelope& rate, float depth = 1);
    /// Makes the loudness wander at random, about `rate` times a second (flames, rumble, gusts).
    Sound& Flutter(float rate, float depth = 1, int seed = 0);
    /// Adds the echo of a hall that rings for `seconds`, and grows by that much. Seeds give different halls.
    Sound& Reverb(float seconds, float wet = 0.25f, int seed = 0);
    /// Blends the last `seconds` into the start, so that steady sounds loop without a seam. Shortens by that much.
    Sound& Loop(float seconds);
    /// Sets the length and mixes what lay beyond into the start, so that the last notes of a tune ring into the first.
    Sound& Wrap(float seconds);

    std::vector<float> samples;
};

enum class Wave { Sine, Triangle, Saw, Square };
enum class Body { Wood, Stone, Metal, Bell, Glass, Drum };
enum class Vowel { A, E, I, O, U };

/// An oscillator. `vibrato` is the share by which the pitch sways, five times a second (0.005 for a singer).
Sound Tone(Wave wave, float seconds, const Envelope& frequency, float vibrato = 0);
/// White noise.
Sound Noise(float seconds, int seed = 0);
/// Random clicks, `rate` a second: fire, rain drops, gravel, splinters.
Sound Crackle(float seconds, const Envelope& rate, int seed = 0);
/// A pure tone that has died away after `seconds`: a ping, a chime.
Sound Ring(float seconds, float frequency);
/// A plucked string that has died away after `seconds`. `brightness` runs from 0 (a thumb) to 1 (a quill).
Sound Pluck(float seconds, float frequency, float brightness = 0.5f, int seed = 0);
/// A struck object with the overtones of its material, which has died away after `seconds`.
Sound Strike(Body body, float seconds, float frequency);

/// How a creature calls out. The mouth moves from one vowel to the other over the sound.
struct Throat {
    Vowel from = Vowel::A;
    Vowel to = Vowel::A;
    float size = 1;      ///< 1 is a man, 0.8 a woman, 1.3 an orc, 2 a troll.
    float growl = 0;     ///< 0 sings, 1 snarls.
    float breath = 0.1f; ///< 0 is clear, 1 is a hoarse whisper.
    int seed = 0;
};
/// A grunt, roar, howl or scream at the given pitch, already faded in and out.
Sound Voice(float seconds, const Envelope& frequency, const Throat& throat = {});

/// The frequency of a note such as "A4" (440), "F#3" or "Bb2".
float Pitch(std::string_view note);

/// A clip of exactly `seconds`, rendered when first needed and normalised, so that a source's volume alone decides
/// how loud it is. A longer sound is faded out at the end; one of the right length is left alone and can loop.
AudioClipRef Clip(std::string name, float seconds, std::function<Sound()> recipe);
/// Every clip that Clip has made so far and that is still in use.
AudioClips AllClips();
/// `count` takes of one sound, for lists from which the game draws at random. `take` counts from 0.
AudioClips Variations(const std::string& name, int count, float seconds, const std::function<Sound(int take)>& recipe);

struct Stereo {
    Sound left;
    Sound right;
};
/// As `Clip`, for music and ambience that have no place in the world.
AudioClipRef StereoClip(std::string name, float seconds, std::function<Stereo()> recipe);

} // namespace Halvesk::Synth
